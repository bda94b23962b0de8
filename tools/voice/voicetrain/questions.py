"""The questions the voices' decision trees ask of a label.

Every question asks whether one label field holds one of a set of values:
the phoneme of p1..p5 and the syllable vowel b16 by identity and by class, the
numeric fields by value and by upper bound. In hts_engine a question is a list
of wildcard patterns; the pattern of a field value is the value between the
separators around that field, which no other field of a label shares.

The Belarusian voice is trained on Russian speech, where the Belarusian-only
phonemes never occur. Its question set puts each of them wherever its nearest
Russian sound stands, in every class and identity question, so a tree sends
it to that sound's leaves.
"""

from dataclasses import dataclass
from typing import FrozenSet

from . import labels

# Each phoneme and the classes it belongs to. The classes of consonants
# follow the engine's phoneme classification and add place and manner.
_VOWEL_CLASSES = {
    "aa": "Stressed Open Central A",
    "ii": "Stressed Close Front I",
    "oo": "Stressed Mid Back Rounded O",
    "uu": "Stressed Close Back Rounded U",
    "yy": "Stressed Close Central Y",
    "ee": "Stressed Mid Front E",
    "a": "Unstressed Full Open Central A",
    "e": "Unstressed Full Mid Front E",
    "i": "Unstressed Full Close Front I",
    "y": "Unstressed Full Close Central Y",
    "u": "Unstressed Full Close Back Rounded U",
    "ae": "Unstressed Reduced Mid Front E",
    "ay": "Unstressed Reduced Open Central A",
    "ur": "Unstressed Reduced Close Back Rounded U",
}
_CONSONANT_CLASSES = {
    "p": "Hard Unvoiced Plosive Labial",
    "pp": "Soft Unvoiced Plosive Labial",
    "b": "Hard Voiced Plosive Labial",
    "bb": "Soft Voiced Plosive Labial",
    "t": "Hard Unvoiced Plosive Dental",
    "tt": "Soft Unvoiced Plosive Dental",
    "d": "Hard Voiced Plosive Dental",
    "dd": "Soft Voiced Plosive Dental",
    "k": "Hard Unvoiced Plosive Velar",
    "kk": "Soft Unvoiced Plosive Velar",
    "g": "Hard Voiced Plosive Velar",
    "gg": "Soft Voiced Plosive Velar",
    "c": "Hard Unvoiced Affricate Dental Sibilant",
    "ch": "Soft Unvoiced Affricate Postalveolar Sibilant",
    "f": "Hard Unvoiced Fricative Labial",
    "ff": "Soft Unvoiced Fricative Labial",
    "v": "Hard Voiced Fricative Labial",
    "vv": "Soft Voiced Fricative Labial",
    "s": "Hard Unvoiced Fricative Dental Sibilant",
    "ss": "Soft Unvoiced Fricative Dental Sibilant",
    "z": "Hard Voiced Fricative Dental Sibilant",
    "zz": "Soft Voiced Fricative Dental Sibilant",
    "sh": "Hard Unvoiced Fricative Postalveolar Sibilant",
    "zh": "Hard Voiced Fricative Postalveolar Sibilant",
    "sch": "Soft Unvoiced Fricative Postalveolar Sibilant",
    "h": "Hard Unvoiced Fricative Velar",
    "hh": "Soft Unvoiced Fricative Velar",
    "m": "Hard Voiced Sonorant Nasal Labial",
    "mm": "Soft Voiced Sonorant Nasal Labial",
    "n": "Hard Voiced Sonorant Nasal Dental",
    "nn": "Soft Voiced Sonorant Nasal Dental",
    "l": "Hard Voiced Sonorant Liquid Dental",
    "ll": "Soft Voiced Sonorant Liquid Dental",
    "r": "Hard Voiced Sonorant Liquid Dental",
    "rr": "Soft Voiced Sonorant Liquid Dental",
    "j": "Soft Voiced Sonorant Palatal",
}
BELARUSIAN_ONLY = ("dz", "dzz", "dj", "w", "cc")
# The Russian sound nearest to each Belarusian-only phoneme: дз and soft дз
# sound as voiced sibilants, дж as ж, soft ц as ц, and ў is a non-syllabic у.
NEAREST_RUSSIAN = {"dz": "z", "dzz": "zz", "dj": "zh", "cc": "c", "w": "u"}
PAUSES = labels.PAUSES
UNDEFINED = "x"

_PHONEME_FIELDS = (("LL", "p1"), ("L", "p2"), ("C", "p3"), ("R", "p4"), ("RR", "p5"))


def _class_members():
    """{class name: phonemes}, in a fixed order; the classes that tell
    broad groups apart come first, so that among questions splitting the
    data alike a tree picks the broadest."""
    members = {"Pause": list(PAUSES), "Vowel": list(_VOWEL_CLASSES),
               "Consonant": list(_CONSONANT_CLASSES) + list(BELARUSIAN_ONLY)}
    for table in (_VOWEL_CLASSES, _CONSONANT_CLASSES):
        for phoneme, classes in table.items():
            for name in classes.split():
                members.setdefault(name, []).append(phoneme)
    members["Sonant"] = ["m", "n", "l", "r", "j"]
    return members


@dataclass(frozen=True)
class FieldQuestion:
    """Yes when the label's field holds one of values."""
    name: str
    field: str
    values: FrozenSet[str]


# Numeric fields asked by value and by upper bound: (field, values asked
# for equality, upper bounds asked, whether the field can be "x").
_NUMERIC = (
    ("p6", range(1, 8), range(1, 7), True), ("p7", range(1, 8), range(1, 7), True),
    ("a1", (1,), (), False), ("a3", range(1, 8), range(1, 7), True),
    ("b1", (1,), (), False), ("b3", range(1, 8), range(1, 7), True),
    ("b4", range(1, 11), range(1, 10), True), ("b5", range(1, 11), range(1, 10), True),
    ("b6", range(1, 26), range(1, 25), True), ("b7", range(1, 26), range(1, 25), True),
    ("b8", range(0, 11), range(0, 10), True), ("b9", range(0, 11), range(0, 10), True),
    ("b12", range(1, 11), range(1, 10), True), ("b13", range(1, 11), range(1, 10), True),
    ("c1", (1,), (), False), ("c3", range(1, 8), range(1, 7), True),
    ("d2", range(1, 11), range(1, 10), True), ("e2", range(1, 11), range(1, 10), True),
    ("e3", range(1, 11), range(1, 10), True), ("e4", range(1, 11), range(1, 10), True),
    ("e7", (1, 2), (), True), ("f2", range(1, 11), range(1, 10), True),
    ("g1", range(1, 13), range(1, 12), True), ("h1", range(1, 13), range(1, 12), True),
    ("h3", range(1, 16), range(1, 15), True), ("h4", range(1, 16), range(1, 15), True),
    ("i1", range(1, 13), range(1, 12), True),
    ("j1", (), (5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80), True),
    ("j2", range(1, 31), range(1, 30), True), ("j3", range(1, 16), range(1, 15), True),
)


def _phoneme_sets(language):
    """{phoneme: the phonemes its identity question accepts} and
    {class: its members}, for a language's voice."""
    classes = _class_members()
    identity = {phoneme: {phoneme} for phoneme in list(_VOWEL_CLASSES) + list(_CONSONANT_CLASSES)}
    identity.update({phoneme: {phoneme} for phoneme in BELARUSIAN_ONLY})
    if language == "be":
        for phoneme, nearest in NEAREST_RUSSIAN.items():
            identity[nearest].add(phoneme)
            for members in classes.values():
                if phoneme in members:
                    members.remove(phoneme)
                if nearest in members:
                    members.append(phoneme)
    elif language != "ru":
        raise ValueError(f"no question set for language {language!r}")
    return identity, classes


def question_set(language):
    """Every question of a language's voice, in the order trees prefer them."""
    identity, classes = _phoneme_sets(language)
    questions = []
    for prefix, field in _PHONEME_FIELDS:
        if field != "p3":
            questions.append(FieldQuestion(f"{prefix}-Edge", field, frozenset({UNDEFINED})))
        questions += [FieldQuestion(f"{prefix}-{name}", field, frozenset(members))
                      for name, members in classes.items()]
        questions += [FieldQuestion(f"{prefix}-{phoneme}", field, frozenset(members))
                      for phoneme, members in identity.items()]
    vowel_classes = {name: members for name, members in classes.items() if set(members) & set(_VOWEL_CLASSES)}
    questions.append(FieldQuestion("Syl-Vowel-None", "b16", frozenset({UNDEFINED})))
    questions += [FieldQuestion(f"Syl-Vowel-{name}", "b16", frozenset(members))
                  for name, members in vowel_classes.items()]
    questions += [FieldQuestion(f"Syl-Vowel-{vowel}", "b16", frozenset(identity[vowel])) for vowel in _VOWEL_CLASSES]
    for field, equal, bounds, undefined in _NUMERIC:
        if undefined:
            questions.append(FieldQuestion(f"{field}==x", field, frozenset({UNDEFINED})))
        questions += [FieldQuestion(f"{field}<={bound}", field, frozenset(str(v) for v in range(0, bound + 1)))
                      for bound in bounds]
        questions += [FieldQuestion(f"{field}=={value}", field, frozenset({str(value)})) for value in equal]
    return questions


def _field_context():
    """{field: (text before its value, text after it)} in a label pattern."""
    context = {}
    previous = None
    for index, (field, separator) in enumerate(labels.LAYOUT):
        before = "" if previous is None else "*" + previous
        after = separator + "*" if index + 1 < len(labels.LAYOUT) else ""
        context[field] = (before, after)
        previous = separator
    return context


_CONTEXT = _field_context()


def patterns(question):
    """The hts wildcard patterns of a question, one per value, sorted."""
    before, after = _CONTEXT[question.field]
    return tuple(before + value + after for value in sorted(question.values))
