"""Morphology tables (Lemma, Paradigm, Form, Prefix, ChangablePrefix) from
Apertium's Russian analyser.

    apt-get install lttoolbox lttoolbox-dev
    apt-get download apertium-bel-rus && dpkg -x apertium-bel-rus_*.deb /tmp/apertium
    cd tools/resources && /usr/bin/python3 -m importers.morphology /tmp/apertium

Every word form of rus-bel.automorf.bin with its analyses is grouped into
lexemes (lemma and part of speech). A lexeme's stem is the part its lemma and
all its forms share; its paradigm is the list of rules [ending,form id,] that
rebuild each form from the stem, the lemma's ending first, so that stem and
first ending give the normal form. Equal rule lists share one paradigm, and
each distinct tag sequence is one Form row (importers/apertium_tags.py names
the attributes). The tables hold е for ё: the engine tries a word typed with ё
again with е. The Prefix table holds "не", which may stand before any word;
no rule uses a changeable prefix, so ChangablePrefix stays empty.
"""

import collections
import os

from resourcedb import layout, tsv
from resourcedb.letters import RU_LETTERS
from importers import apertium, apertium_tags, common

PREFIXES = ("не",)
EMPTY_STEM = "#"


def _plain(text):
    return text.replace("ё", "е")


def _lemma(analysis):
    """The lemma without Apertium's homonym marks (год² -> год), with е for ё."""
    lemma = analysis.split("<", 1)[0].lower()
    return _plain("".join(letter for letter in lemma if letter in RU_LETTERS or letter == "-"))


def _tags(analysis):
    return [piece.split(">", 1)[0] for piece in analysis.split("<")[1:]]


def build_tables(forms):
    """Return (lemma rows, paradigm rows, form rows, figures) from {form: analyses}."""
    form_ids = {}
    lexemes = collections.defaultdict(set)
    for surface, analyses in forms.items():
        for analysis in analyses:
            tags = _tags(analysis)
            row = apertium_tags.form_row(tags)
            if row is None:
                continue
            form_ids.setdefault(row, None)
            lexemes[(_lemma(analysis), tags[0])].add((_plain(surface), row))
    for number, row in enumerate(sorted(form_ids), 1):
        form_ids[row] = number

    paradigm_ids = {}
    stems = collections.defaultdict(set)
    figures = collections.Counter()
    for (lemma, _), members in sorted(lexemes.items()):
        surfaces = {surface for surface, _ in members}
        if lemma not in surfaces:
            figures["lexemes without their lemma among the forms"] += 1
            continue
        stem = os.path.commonprefix(sorted(surfaces | {lemma}))
        first = lemma[len(stem):]
        rules = sorted({(surface[len(stem):], form_ids[row]) for surface, row in members},
                       key=lambda rule: (rule[0] != first, rule))
        text = ",".join(f"[{ending},{form_id},]" for ending, form_id in rules)
        paradigm = paradigm_ids.setdefault(text, len(paradigm_ids) + 1)
        stems[stem or EMPTY_STEM].add(paradigm)
        figures["lexemes"] += 1
    lemma_rows = [(stem, ",".join(str(p) for p in sorted(ids))) for stem, ids in stems.items()]
    paradigm_rows = [(number, text) for text, number in paradigm_ids.items()]
    form_rows = [(number,) + row for row, number in form_ids.items()]
    figures.update(stems=len(lemma_rows), paradigms=len(paradigm_rows), forms=len(form_rows))
    return lemma_rows, paradigm_rows, form_rows, figures


def main(argv=None):
    parser = common.argument_parser(__doc__.splitlines()[0], "folder apertium-bel-rus was unpacked into")
    args = parser.parse_args(argv)
    out_dir = args.out or common.data_path("morphology")
    forms = apertium.word_forms(apertium.binary(args.source, "rus-bel.automorf.bin"), RU_LETTERS)
    lemma_rows, paradigm_rows, form_rows, figures = build_tables(forms)
    made_by = "Made by importers/morphology.py from apertium-bel-rus rus-bel.automorf.bin."
    for name, rows in (("Lemma", lemma_rows), ("Paradigm", paradigm_rows), ("Form", form_rows),
                       ("Prefix", [(prefix,) for prefix in PREFIXES]), ("ChangablePrefix", [])):
        table = layout.TABLES_BY_NAME[name]
        tsv.write(os.path.join(common.DATA_DIR, table.source),
                  [column.name for column in table.columns], rows, comments=(made_by,))
    common.copy_notice([os.path.join(args.source, apertium.COPYRIGHT), apertium.GPL], out_dir,
                       "The tables of this folder are derived from the Russian dictionary of the\n"
                       "Debian package apertium-bel-rus (GPL-3+). Its license follows.")
    for name, count in sorted(figures.items()):
        print(f"{name}: {count}")


if __name__ == "__main__":
    main()
