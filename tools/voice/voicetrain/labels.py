"""Full-context labels as the engine hands them to hts_engine.

A label is the fields p1..j3 of a Lab token joined by fixed separators, with
nothing else: "x" stands for an undefined phoneme or number, "1"/"0" for
flags. The voices are trained on labels of our own pipeline (veltra-say with
the "TextToLabs" pipeline), so their questions match these texts exactly.
"""

import subprocess

# (field, separator written after it); the last field has none.
LAYOUT = (
    ("p1", "^"), ("p2", "-"), ("p3", "+"), ("p4", "="), ("p5", "@"), ("p6", "_"), ("p7", "/A:"),
    ("a1", "_"), ("a2", "_"), ("a3", "/B:"),
    ("b1", "-"), ("b2", "-"), ("b3", "@"), ("b4", "-"), ("b5", "&"), ("b6", "-"), ("b7", "#"),
    ("b8", "-"), ("b9", "$"), ("b10", "-"), ("b11", "!"), ("b12", "-"), ("b13", ";"),
    ("b14", "-"), ("b15", "|"), ("b16", "/C:"),
    ("c1", "+"), ("c2", "+"), ("c3", "/D:"),
    ("d1", "_"), ("d2", "/E:"),
    ("e1", "+"), ("e2", "@"), ("e3", "+"), ("e4", "&"), ("e5", "+"), ("e6", "#"), ("e7", "+"), ("e8", "/F:"),
    ("f1", "_"), ("f2", "/G:"),
    ("g1", "_"), ("g2", "/H:"),
    ("h1", "="), ("h2", "\u02c6"), ("h3", "="), ("h4", "|"), ("h5", "/I:"),
    ("i1", "_"), ("i2", "/J:"),
    ("j1", "+"), ("j2", "-"), ("j3", ""),
)
FIELDS = tuple(name for name, _ in LAYOUT)
# The separators in order; a label is cut at each one in turn.
_SEPARATORS = tuple(separator for _, separator in LAYOUT[:-1])

PIPELINE = "TextToLabs"
PAUSES = ("pau", "ssil")
VOWELS = ("aa", "ii", "oo", "uu", "yy", "ee", "a", "e", "i", "y", "u", "ae", "ay", "ur")


class EngineFailure(Exception):
    """veltra-say could not make labels of a text."""


def parse_label(label):
    """{field: text} of a label; fails on a text that is not a label."""
    values, rest = {}, label
    for (name, _), separator in zip(LAYOUT, _SEPARATORS):
        value, found, rest = rest.partition(separator)
        if not found:
            raise ValueError(f"label lacks {separator!r} after {name}: {label!r}")
        values[name] = value
    values[LAYOUT[-1][0]] = rest
    return values


def run_labels(veltra, database, text, language="ru", speak_punctuation=False):
    """The labels our pipeline makes of a text (`veltra-say --dump labels`),
    exactly as the engine hands them to hts_engine."""
    command = [veltra, "--db", database, "--lang", language, "--pipeline", PIPELINE, "--dump", "labels"]
    if speak_punctuation:
        command.append("--punct")
    done = subprocess.run(command, input=text, capture_output=True, encoding="utf-8")
    if done.returncode != 0:
        raise EngineFailure(f"{text!r}: exit status {done.returncode}: {done.stderr.strip()}")
    return done.stdout.splitlines()
