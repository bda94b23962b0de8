"""Belarusian word stress table (BNCorpusStressWord) carried over from Russian cognates.

    apt-get install lttoolbox lttoolbox-dev
    apt-get download apertium-bel-rus && dpkg -x apertium-bel-rus_*.deb /tmp/apertium
    cd tools/resources && /usr/bin/python3 -m importers.belarusian_stress /tmp/apertium

Every Belarusian word form of Apertium's analyser (bel-rus.automorf.bin) is
analysed, its analysis translated into Russian with the bilingual dictionary
(bel-rus.autobil.bin, lt-proc -b) and the Russian form generated
(bel-rus.autogen.bin, lt-proc -g). The Russian tables stress that form (stem
tables first, then the word table, as the engine asks them). The stress passes
to the Belarusian form when both words have the same number of vowels, their
consonants are alike (a cognate, not a different word that translates it), and
the Belarusian spelling allows it: a stressed Russian о would be written о in
Belarusian, a stressed е not я. Forms whose translations give different
stresses stay out. Then a Belarusian lexeme whose known forms keep one stress
on their shared stem passes it to its other forms.

Belarusian writes о and ё only under stress. The engine stresses such words by
that rule, so they stay out of the table, and they measure the method: the
share of them whose carried-over stress falls on their о or ё.
"""

import collections
import difflib
import os

from resourcedb import tsv
from resourcedb.letters import BE_LETTERS, BE_VOWELS, RU_VOWELS, vowel_indexes
from importers import apertium, common, old_stress

# Tags the Belarusian side names differently from the Russian generator.
RUSSIAN_TAG_FIXES = (("<loc>", "<prp>"),)
MIN_CONSONANT_LIKENESS = 0.8
# Our own list of stresses for words the transfer does not give.
OWN_STRESSES = "added_stress.tsv"


def _consonants(word, belarusian):
    if belarusian:
        for written, russian in (("дз", "д"), ("дж", "ж"), ("шч", "щ"), ("ў", "в"), ("і", "и")):
            word = word.replace(written, russian)
    word = word.replace("ц", "т")
    return "".join(letter for letter in word if letter not in RU_VOWELS and letter not in "ьъ'")


def cognate(belarusian, russian):
    """Whether two words are spelled alike enough, by their consonants, to share a stress."""
    return difflib.SequenceMatcher(None, _consonants(belarusian, True),
                                   _consonants(russian, False)).ratio() >= MIN_CONSONANT_LIKENESS


def carry_stress(belarusian, russian, russian_stress):
    """The Belarusian stress index a Russian cognate's stress gives, or None."""
    be_vowels = vowel_indexes(belarusian, BE_VOWELS)
    ru_vowels = vowel_indexes(russian, RU_VOWELS)
    if len(be_vowels) != len(ru_vowels) or not cognate(belarusian, russian):
        return None
    stress = be_vowels[ru_vowels.index(russian_stress)]
    if (russian[russian_stress], belarusian[stress]) in (("о", "а"), ("е", "я")):
        return None
    return stress


def written_stress(word):
    """Index of the о or ё that marks a Belarusian word's stress, or None."""
    indexes = [index for index, letter in enumerate(word) if letter in "оё"]
    return indexes[0] if indexes else None


def _russian_unit(unit):
    for old, new in RUSSIAN_TAG_FIXES:
        unit = unit.replace(old, new)
    return unit


def russian_forms(source, analyses):
    """{Belarusian analysis: Russian forms} through the bilingual dictionary and the generator."""
    bilingual = apertium.lookup("-b", apertium.binary(source, "bel-rus.autobil.bin"), analyses)
    targets = {analysis: [_russian_unit(unit) for unit in apertium.translations(line)]
               for analysis, line in zip(analyses, bilingual)}
    units = sorted({unit for translated in targets.values() for unit in translated})
    lines = apertium.lookup("-g", apertium.binary(source, "bel-rus.autogen.bin"), units)
    surfaces = dict(zip(units, (apertium.generated(line) for line in lines)))
    return {analysis: [form for unit in translated for form in surfaces[unit]]
            for analysis, translated in targets.items()}


def build_table(forms, translations, russian_stress):
    """Return ({word: stress index}, figures).

    forms: {Belarusian form: analyses}; translations: {analysis: Russian forms};
    russian_stress: function giving a Russian word's stress index or None.
    """
    table = {}
    figures = collections.Counter()
    for word, analyses in forms.items():
        if len(vowel_indexes(word, BE_VOWELS)) < 2:
            continue
        candidates = set()
        for analysis in analyses:
            for russian in translations.get(analysis, ()):
                stress = russian_stress(russian)
                if stress is not None:
                    candidates.add(carry_stress(word, russian, stress))
        candidates.discard(None)
        written = written_stress(word)
        figures["forms of two or more vowels"] += 1
        figures["with о or ё" if written is not None else "without о or ё"] += 1
        if len(candidates) != 1:
            figures["ambiguous" if candidates else "no stress found"] += 1
            continue
        stress = candidates.pop()
        if written is not None:
            figures["о/ё check: stressed"] += 1
            figures["о/ё check: on the о or ё"] += stress == written
        else:
            table[word] = stress
    figures["rows"] = len(table)
    return table, figures


def extend_by_lexeme(forms, table):
    """Add the forms of lexemes whose stress stays on one letter of their stem.

    A lexeme (lemma and part of speech) whose known forms, at least two, all
    have one stress inside the part all its forms share, gives that stress to
    its other forms. Known are the forms of the table and the forms written
    with о or ё. A lexeme whose stress moves changes its spelling (unstressed
    о is written а), which shortens the shared part, so it falls out by itself.
    A form that two lexemes would stress differently is left out. Returns the
    number of forms added.
    """
    lexemes = collections.defaultdict(set)
    for word, analyses in forms.items():
        for analysis in analyses:
            lexemes[apertium.lemma_key(analysis)].add(word)
    added = {}
    for members in lexemes.values():
        stem = os.path.commonprefix(sorted(members))
        known = {table.get(word, written_stress(word)) for word in members} - {None}
        count = sum(1 for word in members if word in table or written_stress(word) is not None)
        if count < 2 or len(known) != 1:
            continue
        stress = known.pop()
        if stress >= len(stem):
            continue
        for word in members:
            if (word not in table and written_stress(word) is None
                    and len(vowel_indexes(word, BE_VOWELS)) >= 2):
                added.setdefault(word, set()).add(stress)
    agreed = {word: stresses.pop() for word, stresses in added.items() if len(stresses) == 1}
    table.update(agreed)
    return len(agreed)


def add_own_stresses(table, rows):
    """Adds our own stresses (added_stress.tsv rows) of the words the table lacks;
    a word the table has keeps its stress. Returns how many were added."""
    own = {word: int(stress) for word, stress in rows if word not in table}
    table.update(own)
    return len(own)


def main(argv=None):
    parser = common.argument_parser(__doc__.splitlines()[0], "folder apertium-bel-rus was unpacked into")
    args = parser.parse_args(argv)
    out_dir = args.out or common.data_path("stress_be")
    forms = apertium.word_forms(apertium.binary(args.source, "bel-rus.automorf.bin"), BE_LETTERS)
    translations = russian_forms(args.source, sorted({a for found in forms.values() for a in found}))
    words, stems, endings = old_stress.read_tables()
    table, figures = build_table(
        forms, translations, lambda word: old_stress.engine_stress(word, words, stems, endings))
    figures["added from their lexeme"] = extend_by_lexeme(forms, table)
    figures["added by hand"] = add_own_stresses(table, tsv.read(common.data_path("stress_be", OWN_STRESSES))[1])
    figures["rows"] = len(table)
    tsv.write(os.path.join(out_dir, "bn_corpus_stress_word.tsv"), ("Value", "Stress"), table.items(),
              comments=("Made by importers/belarusian_stress.py from apertium-bel-rus and the "
                        "Russian stress tables.",))
    common.copy_notice([os.path.join(args.source, apertium.COPYRIGHT), apertium.GPL], out_dir,
                       "bn_corpus_stress_word.tsv is derived from the Belarusian and Russian\n"
                       "dictionaries of the Debian package apertium-bel-rus (GPL-3+) and from the\n"
                       "Russian stresses of festvox-ru (see data/stress_ru/NOTICE). The license follows.")
    for name, count in sorted(figures.items()):
        print(f"{name}: {count}")


if __name__ == "__main__":
    main()
