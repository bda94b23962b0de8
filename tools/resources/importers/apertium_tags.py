"""Apertium's Russian morphological tags turned into the engine's word-form
attributes: one row of the Form table per tag sequence."""

from resourcedb import layout

FORM_COLUMNS = tuple(column.name for column in layout.TABLES_BY_NAME["Form"].columns[1:])

PART_OF_SPEECH = {
    "n": "noun", "adj": "adjective", "prn": "pronoun", "det": "pronoun",
    "vblex": "verb", "vbmod": "verb", "vbser": "verb", "adv": "adverb", "pred": "adverb",
    "num": "numeral", "pr": "preposition", "cnjcoo": "conjunction", "cnjsub": "conjunction",
    "cnjadv": "conjunction", "part": "particle", "ij": "interjection",
}
# Tag -> (column, value); each tag sets one attribute.
ATTRIBUTES = {
    "nom": ("the_case", "nominative"), "gen": ("the_case", "genitive"),
    "dat": ("the_case", "dative"), "acc": ("the_case", "accusative"),
    "ins": ("the_case", "instrumental"), "prp": ("the_case", "prepositional"),
    "loc": ("the_case", "prepositional"),
    "m": ("gender", "masculine"), "f": ("gender", "feminine"), "nt": ("gender", "neuter"),
    "mf": ("gender", "common"),
    "aa": ("animacy", "animated"), "nn": ("animacy", "inanimated"),
    "sg": ("number", "singular"), "pl": ("number", "plural"),
    "perf": ("aspect", "perfective"), "impf": ("aspect", "imperfective"),
    "tv": ("transitivity", "transitive"), "iv": ("transitivity", "intransitive"),
    "actv": ("voice", "active"), "pasv": ("voice", "passive"),
    "past": ("tense", "past"), "pres": ("tense", "present"), "fut": ("tense", "future"),
    "p1": ("person", "first"), "p2": ("person", "second"), "p3": ("person", "third"),
    "comp": ("comparision_degree", "comparative"), "sup": ("comparision_degree", "superlative"),
    "coll": ("numeral_category", "collective"),
    "imp": ("is_imperative", 1), "short": ("is_short", 1), "inf": ("is_verb_infinitive", 1),
    "sint": ("is_qualitative", 1),
}
_PARTICIPLE_TENSE = {"pp": "past", "pprs": "present"}
_VERBS = ("vblex", "vbmod", "vbser")


def form_row(tags):
    """The Form columns (after form_id) for a tag sequence, or None for a part of
    speech the engine has no name for (abbreviations)."""
    if not tags or tags[0] not in PART_OF_SPEECH:
        return None
    values = dict.fromkeys(FORM_COLUMNS, "")
    values.update((flag, 0) for flag in FORM_COLUMNS if flag.startswith("is_"))
    head = tags[0]
    values["part_of_speech"] = PART_OF_SPEECH[head]
    for tag in tags[1:]:
        if tag in ATTRIBUTES:
            column, value = ATTRIBUTES[tag]
            values[column] = value
    participle = next((tag for tag in tags if tag in _PARTICIPLE_TENSE), None)
    if head in _VERBS and participle:
        values["tense"] = _PARTICIPLE_TENSE[participle]
        values["part_of_speech"] = "adverbialParticiple" if "adv" in tags else "participle"
    if head == "num":
        values["numeral_category"] = values["numeral_category"] or "cardinal"
    if head == "adj" and "ord" in tags:
        values.update(part_of_speech="numeral", numeral_category="ordinal")
    if head == "adj" and "cmp" in tags:
        values["part_of_speech"] = "adverb"
    if head in ("prn", "det"):
        values["pronoun_category_by_part_of_speech"] = "noun" if head == "prn" else "adjective"
    if head == "adv" and "itg" in tags:
        values["adverb_type"] = "interrogative"
    return tuple(values[column] for column in FORM_COLUMNS)
