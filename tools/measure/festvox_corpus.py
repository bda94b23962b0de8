"""Reading the festvox-ru speech corpus: its prompts (etc/txt.done.data) and the
phone labels of what the speaker said (lab/<id>.lab), and turning a prompt into
the text the engine is given."""

import os
import re
from xml.sax.saxutils import escape

PROMPTS = os.path.join("etc", "txt.done.data")
LABELS = "lab"

# Label names that stand for silence rather than a spoken phone.
SILENCES = frozenset({"pau", "sil", "#", "h#"})

STRESS_MARK = "+"
_PROMPT_LINE = re.compile(r'^\(\s*(\S+)\s+"((?:[^"\\]|\\.)*)"\s*\)\s*$')
_ESCAPE = re.compile(r"\\(.)")
# A word as the engine cuts it: a run of letters; a stress mark stands inside it.
_MARKED_WORD = re.compile(r"(?:[^\W\d_]|\+)+")


def find_voice_dir(root):
    """The folder under root that holds etc/txt.done.data and lab/ (root itself
    or, for an unpacked package, the voice folder deep inside it)."""
    for folder, _, _ in os.walk(root):
        if os.path.isfile(os.path.join(folder, PROMPTS)) and os.path.isdir(os.path.join(folder, LABELS)):
            return folder
    raise FileNotFoundError(f"no {PROMPTS} with a {LABELS} folder beside it under {root}")


def parse_prompts(lines):
    """[(id, text)] of the prompt lines `( ru_0001 "text" )`, in file order."""
    prompts = []
    for number, line in enumerate(lines, 1):
        if not line.strip():
            continue
        match = _PROMPT_LINE.match(line)
        if match is None:
            raise ValueError(f"line {number}: not a prompt line: {line.rstrip()!r}")
        prompts.append((match.group(1), _ESCAPE.sub(r"\1", match.group(2))))
    return prompts


def parse_label_phones(lines):
    """The phone names of a festival/xwaves label file: the third field of each
    line after the header, which ends with a line "#"."""
    lines = iter(lines)
    for line in lines:
        if line.strip() == "#":
            break
    else:
        raise ValueError("no '#' line ends the label header")
    phones = []
    for line in lines:
        fields = line.split()
        if not fields:
            continue
        if len(fields) < 3:
            raise ValueError(f"label line without a phone: {line.rstrip()!r}")
        phones.append(fields[2])
    return phones


def without_silences(phones):
    return [phone for phone in phones if phone.lower() not in SILENCES]


def read_prompts(voice_dir):
    with open(os.path.join(voice_dir, PROMPTS), encoding="utf-8") as stream:
        return parse_prompts(stream)


def read_label_phones(voice_dir, sentence_id):
    """The spoken phones of one sentence, or None when it has no label file."""
    path = os.path.join(voice_dir, LABELS, sentence_id + ".lab")
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as stream:
        return parse_label_phones(stream)


def plain_text(prompt):
    """The prompt without its stress marks, escaped for the engine's markup parser."""
    return escape(prompt.replace(STRESS_MARK, ""))


def marked_text(prompt):
    """The prompt with every word that carries a stress mark wrapped in a stress
    element whose position is the index of the marked letter in the word. A word
    marked twice keeps its first mark (the element holds one position); a mark
    with no letter after it is dropped."""
    pieces = []
    done = 0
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
