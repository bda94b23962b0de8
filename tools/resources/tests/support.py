"""Shared test setup: the import path of the tools and a small data folder."""

import os
import sys

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_DATA_DIR = os.path.join(os.path.dirname(os.path.dirname(TOOLS_DIR)), "data")
if TOOLS_DIR not in sys.path:
    sys.path.insert(0, TOOLS_DIR)

from importers import common  # noqa: E402  (needs the path above)
from resourcedb import layout  # noqa: E402

# The smallest valid content of each blob format.
_BLOB_CONTENT = {
    layout.SIMPLE: "# list\nи\n",
    layout.PHRASE: "потому что\n",
    layout.STRESS_WORDS: "за+мок\n",
    layout.CONTEXT_STRESS: "(на) замо+к\n",
    layout.YO_WORDS: "*ёнок\n",
    layout.YO_CONTEXT: "(что) всё (равно)\n",
    layout.NOT_YO_CONTEXT: "(все) все\n",
    layout.PRONUNCIATION: "что = што\nего = ево+\n",
    layout.ABBREVIATIONS: "abbreviation\tул.\tanywhere\tулица\t-\n",
    layout.WORD_FORMS_XML: (
        "<root><unit><initForm>пять</initForm><partOfSpeech>numeral</partOfSpeech>"
        "<formsList><form><value>пяти</value><numeralCategory>cardinal</numeralCategory>"
        "<caseList><case>dative</case></caseList></form></formsList></unit></root>"),
}

_TABLE_CONTENT = {
    "BrenzikStressWord": "Value\tStress\nмолоко\t5\nдом\t1\n",
    "YoWord": "Original\tReplacement\nелка\t0\n",
    "BNCorpusStressWord": "Value\tStress\nмалако\t5\n",
    "OldStressBase": "Value\tStress\nкниг\t2\n",
    "OldStressEnding": "Value\nами\n",
    "Lemma": "value\tparadigms\n#\t1\n",
    "Paradigm": "paradigm_id\trules\n1\t[да,1,]\n",
    "Form": "\t".join(column.name for column in layout.TABLES_BY_NAME["Form"].columns) + "\n"
            + "1\tparticle" + "\t" * 14 + "\t0" * 5 + "\n",
    "Prefix": "value\nне\n",
    "ChangablePrefix": "value\n",
}


def write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as stream:
        stream.write(text)


def make_data_dir(root, skip_blobs=(), skip_tables=()):
    """Fill root with one small file per text blob and per table."""
    for blob in layout.BLOBS:
        if blob.format != layout.VOICE and blob.name not in skip_blobs:
            write_file(os.path.join(root, layout.blob_path(blob.name)), _BLOB_CONTENT[blob.format])
    for table in layout.TABLES:
        if table.name not in skip_tables:
            write_file(os.path.join(root, table.source), _TABLE_CONTENT[table.name])
    return root


FORM_QUERY = ("SELECT part_of_speech, the_case, gender, animacy, number, aspect, transitivity, voice, "
              "tense, is_imperative, person, is_not_variable, comparision_degree, proper_name, "
              "is_qualitative, adverb_type, is_short, numeral_category, is_verb_infinitive, "
              "pronoun_category_by_part_of_speech FROM Form WHERE form_id = {};")


def find_forms(db, word, prefix=""):
    """The engine's analysis: (normal form, part of speech, case, number, tense) of each reading."""
    def inner(word, prefix):
        found = []
        for k in range(len(word) + 1):
            stem, ending = word[:k], word[k:]
            row = db.execute("SELECT paradigms FROM Lemma WHERE value = ?", (stem or "#",)).fetchone()
            for paradigm in (row[0].split(",") if row else []):
                rules_text, = db.execute(f"SELECT rules FROM Paradigm WHERE paradigm_id = {paradigm}").fetchone()
                pieces = [p for p in rules_text[1:-1].split("]") if p]
                rules = [p if i == 0 else p[2:] for i, p in enumerate(pieces)]
                rules = [rule.split(",") for rule in rules]
                for rule_ending, form_id, rule_prefix in rules:
                    if rule_ending == ending and rule_prefix == prefix:
                        form = db.execute(FORM_QUERY.format(form_id)).fetchone()
                        found.append((stem + rules[0][0], form[0], form[1], form[4], form[8]))
            rest = ending or "#"
            if stem and db.execute("SELECT COUNT(*) FROM Prefix WHERE value = ?", (stem,)).fetchone()[0]:
                found += [(stem + norm,) + tuple(rest_of) for norm, *rest_of in inner(rest, prefix)]
        if not found and ("ё" in word or "ё" in prefix):
            return inner(word.replace("ё", "е"), prefix.replace("ё", "е"))
        return found
    return inner(word, prefix)


def read_repo_stress_table():
    return common.read_stress_table(os.path.join(REPO_DATA_DIR, "stress_ru", "brenzik_stress_word.tsv"))
