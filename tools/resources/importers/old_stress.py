"""Stem and ending tables of fixed stem stress (OldStressBase, OldStressEnding).

    apt-get install lttoolbox lttoolbox-dev
    apt-get download apertium-bel-rus && dpkg -x apertium-bel-rus_*.deb /tmp/apertium
    cd tools/resources && /usr/bin/python3 -m importers.old_stress /tmp/apertium

The engine asks these tables before the word table: the longest stem that
begins a word gives the stress, provided the rest of the word is a listed
ending. They stress forms the word table lacks. Apertium's Russian analyser
(rus-bel.automorf.bin) groups its word forms into lexemes; a lexeme has fixed
stem stress when at least two of its forms are in the word table
(data/stress_ru/brenzik_stress_word.tsv) and all of them stress the same letter
inside the stem, the part all its forms share. The stem keeps that stress, and
the rests of the forms become endings. Stems that would give any word of the
word table another stress than the table are dropped, so the tables never
overrule it.
"""

import collections
import os

from resourcedb import tsv
from resourcedb.letters import RU_LETTERS, RU_VOWELS
from importers import apertium, common

MIN_ATTESTED_FORMS = 2


def lexemes(forms):
    """{lexeme: set of forms} from {form: analyses}."""
    grouped = collections.defaultdict(set)
    for form, analyses in forms.items():
        for analysis in analyses:
            grouped[apertium.lemma_key(analysis)].add(form)
    return grouped


def fixed_stems(grouped, stresses):
    """Return ({stem: stress index}, endings) for the lexemes of fixed stem stress."""
    stems = {}
    conflicting = set()
    endings = set()
    for forms in grouped.values():
        stem = os.path.commonprefix(sorted(forms))
        attested = {stresses[form] for form in forms if form in stresses}
        known = sum(1 for form in forms if form in stresses)
        if known < MIN_ATTESTED_FORMS or len(attested) != 1:
            continue
        index = attested.pop()
        if index >= len(stem):
            continue
        if stems.get(stem, index) != index:
            conflicting.add(stem)
        stems[stem] = index
        endings.update(form[len(stem):] for form in forms if len(form) > len(stem))
    for stem in conflicting:
        del stems[stem]
    return stems, endings


def longest_stem(word, stems):
    for length in range(len(word), 0, -1):
        if word[:length] in stems:
            return word[:length]
    return None


def lookup(word, stems, endings):
    """The stress the engine finds in the tables: the longest stem, then its ending."""
    stem = longest_stem(word, stems)
    if stem is None or (stem != word and word[len(stem):] not in endings):
        return None
    return stems[stem]


def engine_stress(word, words, stems, endings):
    """The stress the engine's Russian tables give a word: the stem tables first, then the word table."""
    stress = lookup(word, stems, endings)
    return words.get(word) if stress is None else stress


def read_tables():
    """The committed Russian tables: (word table, stems, endings)."""
    words = common.read_stress_table(common.data_path("stress_ru", "brenzik_stress_word.tsv"))
    stems = common.read_stress_table(common.data_path("old_stress", "old_stress_base.tsv"))
    _, rows = tsv.read(common.data_path("old_stress", "old_stress_ending.tsv"))
    return words, stems, {row[0] for row in rows}


def drop_contradicting(stems, endings, stresses):
    """Remove stems until no word of the word table gets another stress; return the count."""
    removed = 0
    while True:
        wrong = {longest_stem(word, stems) for word, stress in stresses.items()
                 if lookup(word, stems, endings) not in (None, stress)}
        if not wrong:
            return removed
        for stem in wrong:
            del stems[stem]
        removed += len(wrong)


def main(argv=None):
    parser = common.argument_parser(__doc__.splitlines()[0], "folder apertium-bel-rus was unpacked into")
    args = parser.parse_args(argv)
    out_dir = args.out or common.data_path("old_stress")
    stresses = common.read_stress_table(common.data_path("stress_ru", "brenzik_stress_word.tsv"))
    forms = apertium.word_forms(apertium.binary(args.source, "rus-bel.automorf.bin"), RU_LETTERS)
    stems, endings = fixed_stems(lexemes(forms), stresses)
    removed = drop_contradicting(stems, endings, stresses)
    assert all(stems[stem] < len(stem) and stem[stems[stem]] in RU_VOWELS for stem in stems)
    tsv.write(os.path.join(out_dir, "old_stress_base.tsv"), ("Value", "Stress"), stems.items(),
              comments=("Made by importers/old_stress.py from apertium-bel-rus rus-bel.automorf.bin",
                        "and data/stress_ru/brenzik_stress_word.tsv.",))
    tsv.write(os.path.join(out_dir, "old_stress_ending.tsv"), ("Value",), [(e,) for e in endings],
              comments=("Made by importers/old_stress.py; see old_stress_base.tsv.",))
    common.copy_notice([os.path.join(args.source, apertium.COPYRIGHT), apertium.GPL], out_dir,
                       "old_stress_base.tsv and old_stress_ending.tsv are derived from the Russian\n"
                       "dictionary of the Debian package apertium-bel-rus (GPL-3+) and from the\n"
                       "stresses of festvox-ru (see data/stress_ru/NOTICE). Their license follows.")
    new_forms = [form for form in forms if form not in stresses]
    stressed = sum(1 for form in new_forms if lookup(form, stems, endings) is not None)
    print(f"stems: {len(stems)} ({removed} dropped for contradicting the word table)")
    print(f"endings: {len(endings)}")
    print(f"Apertium forms missing from the word table: {len(new_forms)}, stressed by the tables: {stressed}")
    print(f"word-table words the tables also stress: "
          f"{sum(1 for word in stresses if lookup(word, stems, endings) is not None)}")


if __name__ == "__main__":
    main()
