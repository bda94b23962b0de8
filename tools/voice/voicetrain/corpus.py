"""The festvox-ru speech corpus: its prompts, recordings and recorded phones.

The voice folder holds etc/txt.done.data (lines `( ru_0001 "text" )`, a "+"
before a stressed vowel where the reading is ambiguous), wav/<id>.wav (16 kHz,
16-bit mono) and lab/<id>.lab (a header ending with a line "#", then one line
"end-time 125 phone" per recorded phone).
"""

import os
import re
from dataclasses import dataclass
from typing import Tuple
from xml.sax.saxutils import escape

PROMPTS = os.path.join("etc", "txt.done.data")
STRESS_MARK = "+"

_PROMPT_LINE = re.compile(r'^\(\s*(\S+)\s+"((?:[^"\\]|\\.)*)"\s*\)\s*$')
_ESCAPE = re.compile(r"\\(.)")
# A word as the engine cuts it, with the stress marks it may carry.
_MARKED_WORD = re.compile(r"(?:[^\W\d_]|\+)+")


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
    for folder, _, _ in os.walk(root):
        if all(os.path.exists(os.path.join(folder, item)) for item in (PROMPTS, "wav", "lab")):
            return folder
    raise FileNotFoundError(f"no {PROMPTS} with wav/ and lab/ beside it under {root}")


def parse_prompts(lines):
    """[(id, text)] of the prompt lines, in file order."""
    prompts = []
    for number, line in enumerate(lines, 1):
        if not line.strip():
            continue
        match = _PROMPT_LINE.match(line)
        if match is None:
            raise ValueError(f"line {number}: not a prompt line: {line.rstrip()!r}")
        prompts.append((match.group(1), _ESCAPE.sub(r"\1", match.group(2))))
    return prompts


def parse_phones(lines):
    """The recorded phones of a label file; each starts where the previous ends."""
    lines = iter(lines)
    for line in lines:
        if line.strip() == "#":
            break
    else:
        raise ValueError("no '#' line ends the label header")
    phones, start = [], 0.0
    for line in lines:
        fields = line.split()
        if not fields:
            continue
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
    prompt = prompt.lower()
    pieces, done = [], 0
    for match in _MARKED_WORD.finditer(prompt):
        pieces.append(escape(prompt[done:match.start()]))
        marked = match.group()
        word = marked.replace(STRESS_MARK, "")
        position = marked.find(STRESS_MARK)
        if 0 <= position < len(word):
            pieces.append(f'<stress pos="{position}">{word}</stress>')
        else:
            pieces.append(word)
        done = match.end()
    pieces.append(escape(prompt[done:]))
    return "".join(pieces)
