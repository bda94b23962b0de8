"""Russian word stress table (BrenzikStressWord) from the festvox-ru lexicon.

    apt-get download festvox-ru && dpkg -x festvox-ru_*.deb /tmp/festvox
    cd tools/resources && /usr/bin/python3 -m importers.festvox_stress /tmp/festvox

The lexicon msu_ru_nsh_dict.scm has lines such as ("абажур" n (3)): a word, a
part-of-speech tag and the 1-based number of its stressed vowel (0 = none). Lines
ending in "fix_yo" spell a ё-word with е. The table wants the 0-based letter index
of the stressed vowel. Words listed several times with different stresses
(homographs) get one stress by fixed rules, and data/stress_ru/homographs.tsv
lists every such word with the reading chosen and why. Two lists of our own
complete the table: manual_stress.tsv overrides the lexicon's readings, and
added_stress.tsv stresses words the lexicon lacks.
"""

import collections
import os
import re

from resourcedb import tsv
from resourcedb.letters import letter_index_of_vowel, mark_stress, vowel_number_of_letter
from importers import common

LEXICON = "usr/share/festival/voices/russian/msu_ru_nsh_clunits/dict/msu_ru_nsh_dict.scm"
COPYRIGHT = "usr/share/doc/festvox-ru/copyright"
# Our own lists, in data/stress_ru/.
MANUAL = "manual_stress.tsv"
ADDED = "added_stress.tsv"

_ENTRY = re.compile(r'\("([^"]+)"\s+([a-z-]*)\s+\((\d+)\)(\s+fix_yo)?\)')

Reading = collections.namedtuple("Reading", "pos vowel fix_yo")

PROPER_NAMES = frozenset(("name", "surname", "sname"))
# Order of preference when readings of one spelling differ and nothing else
# decides: the parts of speech most frequent in running text first.
POS_PREFERENCE = ("n", "adj", "v", "adv", "adv-j", "adv-v", "pron", "pron-p", "pron-r",
                  "num", "num-p", "cc", "in", "wp", "prp", "aux", "det", "pps",
                  "name", "sname", "surname", "")

# Why a homograph got its stress.
RULE_MANUAL = "manual choice"
RULE_COMMON_WORD = "common word over proper name"
RULE_YO = "ё reading of an е spelling"
RULE_POS = "part-of-speech preference"
RULE_ON_YO = "stress moved onto the ё"


def parse_lexicon(lines):
    """Map every word to its readings, in file order. A line may hold several entries."""
    readings = collections.defaultdict(list)
    for line in lines:
        for match in _ENTRY.finditer(line):
            word, pos, vowel, fix_yo = match.groups()
            readings[word].append(Reading(pos, int(vowel), bool(fix_yo)))
    return readings


def _usable(word, reading):
    """A reading is usable when it names an existing vowel that may bear the stress.

    ё is stressed, or in a compound stands before the stress, so a fix_yo reading
    must stress the е that stands for ё, and no reading of a ё-word may stress a
    vowel before its ё.
    """
    index = letter_index_of_vowel(word, reading.vowel)
    if index is None:
        return False
    if reading.fix_yo and word[index] != "е":
        return False
    return "ё" not in word or index >= word.index("ё")


def _single_stress(readings):
    vowels = {reading.vowel for reading in readings}
    return vowels.pop() if len(vowels) == 1 else None


def resolve(word, readings, manual):
    """Return (vowel number, rule) for one spelling; rule is None when no choice was needed.

    manual maps words to a vowel number chosen by hand. Returns (None, None) when
    no reading is usable (unstressed clitics); a ё-word whose readings all
    stress a vowel before the ё gets the ё.
    """
    if word in manual:
        return manual[word], RULE_MANUAL
    usable = [reading for reading in readings if _usable(word, reading)]
    if not usable:
        if "ё" in word:
            return vowel_number_of_letter(word, word.index("ё")), RULE_ON_YO
        return None, None
    vowel = _single_stress(usable)
    if vowel is not None:
        return vowel, None
    common_words = [reading for reading in usable if reading.pos not in PROPER_NAMES]
    vowel = _single_stress(common_words)
    if vowel is not None:
        return vowel, RULE_COMMON_WORD
    candidates = common_words or usable
    vowel = _single_stress([reading for reading in candidates if reading.fix_yo])
    if vowel is not None:
        return vowel, RULE_YO

    def preference(reading):
        rank = POS_PREFERENCE.index(reading.pos) if reading.pos in POS_PREFERENCE else len(POS_PREFERENCE)
        return rank, reading.vowel
    return min(candidates, key=preference).vowel, RULE_POS


def read_marked(path):
    """{word: vowel number} of a hand-made list: rows (Value, Marked) with "+" after
    the stressed letter."""
    _, rows = tsv.read(path)
    stresses = {}
    for word, marked in rows:
        if marked.replace("+", "") != word or marked.count("+") != 1:
            raise ValueError(f"{path}: '{marked}' does not mark a stress in '{word}'")
        vowel = vowel_number_of_letter(word, marked.index("+") - 1)
        if vowel is None:
            raise ValueError(f"{path}: '{marked}' stresses a consonant")
        stresses[word] = vowel
    return stresses


def _describe(word, readings):
    parts = []
    for reading in readings:
        index = letter_index_of_vowel(word, reading.vowel)
        spelled = mark_stress(word, index) if index is not None else word
        parts.append(f"{spelled} {reading.pos or '-'}{' fix_yo' if reading.fix_yo else ''}")
    return "; ".join(parts)


def build_table(readings, manual, added):
    """Return (stress rows, homograph rows, figures) for the parsed lexicon.

    manual overrides the lexicon's readings; added stresses the words the lexicon
    does not give a stress. A word may be in only one of the two lists.
    """
    both = sorted(set(manual) & set(added))
    if both:
        raise ValueError("words both chosen by hand and added: " + ", ".join(both))
    stresses = {}
    homographs = []
    figures = collections.Counter()
    for word in sorted(readings):
        vowel, rule = resolve(word, readings[word], manual)
        if vowel is None:
            figures["unstressed words left out"] += 1
            continue
        index = letter_index_of_vowel(word, vowel)
        stresses[word] = index
        if rule is not None:
            homographs.append((word, mark_stress(word, index), rule, _describe(word, readings[word])))
            figures[f"decided by {rule}"] += 1
    for word in manual:
        if word not in readings:
            stresses[word] = letter_index_of_vowel(word, manual[word])
            figures["words added by hand"] += 1
    for word, vowel in added.items():
        if word in stresses:
            figures["added words the lexicon stresses itself"] += 1
        else:
            stresses[word] = letter_index_of_vowel(word, vowel)
            figures["words added from our list"] += 1
    # A ё-word typed with е keeps its stress, unless the е spelling is a word of its own.
    for word, index in list(stresses.items()):
        if "ё" in word:
            if word[index] != "ё":
                figures["ё-words stressed off the ё"] += 1
            plain = word.replace("ё", "е")
            if plain not in stresses:
                stresses[plain] = index
                figures["е spellings of ё-words added"] += 1
    figures["rows"] = len(stresses)
    return sorted(stresses.items()), homographs, figures


def main(argv=None):
    parser = common.argument_parser(__doc__.splitlines()[0], "folder festvox-ru was unpacked into")
    args = parser.parse_args(argv)
    out_dir = args.out or common.data_path("stress_ru")
    with open(os.path.join(args.source, LEXICON), encoding="utf-8") as stream:
        readings = parse_lexicon(stream)
    manual = read_marked(os.path.join(common.data_path("stress_ru"), MANUAL))
    added = read_marked(os.path.join(common.data_path("stress_ru"), ADDED))
    rows, homographs, figures = build_table(readings, manual, added)
    tsv.write(os.path.join(out_dir, "brenzik_stress_word.tsv"), ("Value", "Stress"), rows,
              comments=("Made by importers/festvox_stress.py from festvox-ru msu_ru_nsh_dict.scm.",))
    tsv.write(os.path.join(out_dir, "homographs.tsv"), ("Value", "Chosen", "Rule", "Readings"),
              homographs, comments=("Spellings whose stress importers/festvox_stress.py had to "
                                    "choose: homographs of msu_ru_nsh_dict.scm,",
                                    "unusable readings and stresses set by hand.",))
    common.copy_notice([os.path.join(args.source, COPYRIGHT)], out_dir,
                       "brenzik_stress_word.tsv and homographs.tsv are derived from the "
                       "lexicon of the Debian package festvox-ru (msu_ru_nsh_dict.scm),\n"
                       "modified: vowel numbers turned into letter indexes, homographs "
                       "reduced to one reading,\nreadings corrected by manual_stress.tsv and "
                       "words added from added_stress.tsv.\nThose two lists are our own work, "
                       "written by hand.\nIts copyright file follows.")
    for name, count in sorted(figures.items()):
        print(f"{name}: {count}")


if __name__ == "__main__":
    main()
