"""Reading the measured texts and word lists: fortunes-ru, the festvox-ru
prompts, the stressed words of mueller7accent-dict and eyo-kernel's ё lists."""

import gzip
import os
import sys

from importers import eyo_yo, measure_stress

# The tools folder, for the corpus readers the tools share.
sys.path.append(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from festvox import prompts  # noqa: E402

FORTUNE_SEPARATOR = "%"
FORTUNE_INDEX_SUFFIX = ".dat"
EYO_LOWER_CASE_ONLY = "_"


def fortune_records(text):
    """The records of a fortune file: texts between lines holding only "%"."""
    records, lines = [], []
    for line in text.split("\n") + [FORTUNE_SEPARATOR]:
        if line.rstrip("\r") == FORTUNE_SEPARATOR:
            record = "\n".join(lines).strip()
            if record:
                records.append(record)
            lines = []
        else:
            lines.append(line)
    return records


def read_fortunes(folder):
    """The records of every fortune file of the folder, files in name order. The
    random-access indexes (.dat) and the links to the files (.u8) are skipped."""
    records = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(FORTUNE_INDEX_SUFFIX) or os.path.islink(path) or not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as stream:
            records.extend(fortune_records(stream.read()))
    return records


def alternate_halves(records):
    """(records at even positions, records at odd positions): two halves of a
    corpus that share its topics and sources, so that one can serve to choose
    words and the other to measure them."""
    return records[0::2], records[1::2]


def festvox_sentences(lines):
    """The prompt texts of txt.done.data lines `( ru_0001 "text" )`, without the
    "+" that marks a stressed vowel."""
    return [prompts.without_stress_marks(text) for _, text in prompts.parse_prompts(lines)]


def read_festvox(root):
    """The prompt texts of the festvox-ru voice unpacked under root."""
    with open(os.path.join(prompts.find_voice_dir(root), prompts.PROMPTS), encoding="utf-8") as stream:
        return festvox_sentences(stream)


def read_mueller(root):
    """{word: stressed letter index} of mueller7accent-dict unpacked under root."""
    with gzip.open(os.path.join(root, measure_stress.DICT)) as stream:
        return measure_stress.stressed_words(stream.read().decode("utf-8"))


def eyo_words(lines):
    """{lower-case word: the word as written} of an eyo-kernel list, endings
    expanded; a word marked as taking ё only in lower case is written in lower
    case. The first spelling of a word wins."""
    words = {}
    for line in lines:
        for word in eyo_yo.expand(line):
            if word.startswith(EYO_LOWER_CASE_ONLY):
                word = word[len(EYO_LOWER_CASE_ONLY):]
            words.setdefault(word.lower(), word)
    return words


def read_eyo(package):
    """(safe words, not safe words) of the unpacked eyo-kernel package folder."""
    lists = []
    for name in (eyo_yo.SAFE, eyo_yo.NOT_SAFE):
        with open(os.path.join(package, name), encoding="utf-8") as stream:
            lists.append(eyo_words(stream))
    return lists
