"""The festvox-ru speech corpus: its prompts, recordings and recorded phones.

The voice folder holds etc/txt.done.data (lines `( ru_0001 "text" )`, a "+"
before a stressed vowel where the reading is ambiguous), wav/<id>.wav (16 kHz,
16-bit mono) and lab/<id>.lab (a header ending with a line "#", then one line
"end-time 125 phone" per recorded phone).
"""

import os
import sys
from dataclasses import dataclass
from typing import Tuple

# The tools folder, for the corpus readers the tools share.
sys.path.append(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from festvox.prompts import PROMPTS, marked_text, parse_prompts  # noqa: E402,F401
from festvox import prompts  # noqa: E402
from festvox.labels import label_lines  # noqa: E402


@dataclass(frozen=True)
class Phone:
    """A recorded phone and its time span in seconds."""
    name: str
    start: float
    end: float


@dataclass(frozen=True)
class Utterance:
    id: str
    text: str
    wav: str
    phones: Tuple[Phone, ...]


def find_voice_dir(root):
    """The folder under root holding the prompts, recordings and labels."""
    return prompts.find_voice_dir(root, "wav", "lab")


def parse_phones(lines):
    """The recorded phones of a label file; each starts where the previous ends."""
    phones, start = [], 0.0
    for line, fields in label_lines(lines):
        if len(fields) != 3:
            raise ValueError(f"label line is not 'end-time number phone': {line.rstrip()!r}")
        end = float(fields[0])
        if end <= start:
            raise ValueError(f"phone {fields[2]} ends at {end}, not after {start}")
        phones.append(Phone(fields[2], start, end))
        start = end
    return tuple(phones)


def read_corpus(voice_dir):
    """Every utterance of the corpus, in prompt order."""
    with open(os.path.join(voice_dir, PROMPTS), encoding="utf-8") as stream:
        prompts = parse_prompts(stream)
    utterances = []
    for utterance_id, text in prompts:
        with open(os.path.join(voice_dir, "lab", utterance_id + ".lab"), encoding="utf-8") as stream:
            phones = parse_phones(stream)
        utterances.append(Utterance(utterance_id, text, os.path.join(voice_dir, "wav", utterance_id + ".wav"),
                                    phones))
    return utterances


def engine_text(prompt):
    """The prompt as the voice front-end hands it to the engine: lower-cased,
    escaped for the markup parser, and every word carrying a "+" wrapped in a
    stress element whose position is the index of the letter after the mark.
    A word marked twice keeps its first mark."""
    return marked_text(prompt.lower())
