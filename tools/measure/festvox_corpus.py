"""Reading the festvox-ru speech corpus: its prompts (etc/txt.done.data) and the
phone labels of what the speaker said (lab/<id>.lab), and turning a prompt into
the text the engine is given."""

import os
import sys
from xml.sax.saxutils import escape

# The tools folder, for the corpus readers the tools share.
sys.path.append(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from festvox.prompts import marked_text, parse_prompts, read_prompts, without_stress_marks  # noqa: E402,F401
from festvox import prompts  # noqa: E402
from festvox.labels import label_lines  # noqa: E402

LABELS = "lab"

# Label names that stand for silence rather than a spoken phone.
SILENCES = frozenset({"pau", "sil", "#", "h#"})


def find_voice_dir(root):
    """The folder under root that holds etc/txt.done.data and lab/."""
    return prompts.find_voice_dir(root, LABELS)


def parse_label_phones(lines):
    """The phone names of a festival/xwaves label file: the third field of each
    line after the header, which ends with a line "#"."""
    phones = []
    for line, fields in label_lines(lines):
        if len(fields) < 3:
            raise ValueError(f"label line without a phone: {line.rstrip()!r}")
        phones.append(fields[2])
    return phones


def without_silences(phones):
    return [phone for phone in phones if phone.lower() not in SILENCES]


def read_label_phones(voice_dir, sentence_id):
    """The spoken phones of one sentence, or None when it has no label file."""
    path = os.path.join(voice_dir, LABELS, sentence_id + ".lab")
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as stream:
        return parse_label_phones(stream)


def plain_text(prompt):
    """The prompt without its stress marks, escaped for the engine's markup parser."""
    return escape(without_stress_marks(prompt))
