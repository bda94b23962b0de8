"""The prompts of the festvox-ru speech corpus: etc/txt.done.data, lines
`( ru_0001 "text" )` with a "+" before a stressed vowel where the reading is
ambiguous, and the text the engine is given for a prompt.

Shared by the phoneme error rate tool, the resource measurements and the voice
trainer; each puts the tools folder on its import path to reach it."""

import os
import re
from xml.sax.saxutils import escape

PROMPTS = os.path.join("etc", "txt.done.data")
STRESS_MARK = "+"

_PROMPT_LINE = re.compile(r'^\(\s*(\S+)\s+"((?:[^"\\]|\\.)*)"\s*\)\s*$')
_ESCAPE = re.compile(r"\\(.)")
# A word as the engine cuts it: a run of letters; a stress mark stands inside it.
_MARKED_WORD = re.compile(r"(?:[^\W\d_]|\+)+")


def find_voice_dir(root, *folders):
    """The folder under root (root itself or, for an unpacked package, the
    voice folder deep inside it) that holds the prompts and the given folders
    (e.g. "lab", "wav") beside them."""
    for folder, _, _ in os.walk(root):
        if os.path.isfile(os.path.join(folder, PROMPTS)) and all(
                os.path.isdir(os.path.join(folder, name)) for name in folders):
            return folder
    beside = "".join(f" with {name}/" for name in folders)
    raise FileNotFoundError(f"no {PROMPTS}{beside} under {root}")


def parse_prompts(lines):
    """[(id, text)] of the prompt lines, in file order; blank lines are skipped
    and any other line is refused with its number."""
    prompts = []
    for number, line in enumerate(lines, 1):
        if not line.strip():
            continue
        match = _PROMPT_LINE.match(line)
        if match is None:
            raise ValueError(f"line {number}: not a prompt line: {line.rstrip()!r}")
        prompts.append((match.group(1), _ESCAPE.sub(r"\1", match.group(2))))
    return prompts


def read_prompts(voice_dir):
    with open(os.path.join(voice_dir, PROMPTS), encoding="utf-8") as stream:
        return parse_prompts(stream)


def without_stress_marks(prompt):
    return prompt.replace(STRESS_MARK, "")


def marked_text(prompt):
    """The prompt escaped for the engine's markup parser, with every word that
    carries a stress mark wrapped in a stress element whose position is the
    index of the letter after the mark. A word marked twice keeps its first
    mark (the element holds one position); a mark with no letter after it is
    dropped."""
    pieces = []
    done = 0
    for match in _MARKED_WORD.finditer(prompt):
        pieces.append(escape(prompt[done:match.start()]))
        marked = match.group()
        word = without_stress_marks(marked)
        position = marked.find(STRESS_MARK)
        if 0 <= position < len(word):
            pieces.append(f'<stress pos="{position}">{word}</stress>')
        else:
            pieces.append(word)
        done = match.end()
    pieces.append(escape(prompt[done:]))
    return "".join(pieces)
