"""ё table (YoWord) from the "safe" list of the npm package eyo-kernel.

    npm pack eyo-kernel@4.0.1 && mkdir /tmp/eyo && tar xzf eyo-kernel-4.0.1.tgz -C /tmp/eyo
    cd tools/resources && /usr/bin/python3 -m importers.eyo_yo /tmp/eyo/package \\
        --festvox /tmp/festvox

dictionary/safe.txt lists words that always take ё, with endings grouped as
Аксён(|а|ам): the stem followed by each alternative. A leading "_" marks a word
that takes ё only when written in lower case, and "#" starts a comment. The
engine looks words up in lower case, so such words and proper names whose lower
case е spelling is also an ordinary word (a common word of the festvox-ru
lexicon) are ambiguous and stay out, as does the whole not_safe list and every
safe word whose lower-case е spelling that list also holds. A row
holds one ё position, so words with two ё stay out too. data/yo/excluded.tsv
lists every word left out and why.
"""

import collections
import os

from resourcedb import tsv
from importers import common, festvox_stress

SAFE = "dictionary/safe.txt"
NOT_SAFE = "dictionary/not_safe.txt"
LICENSE = "LICENSE"

REASON_CASE = "takes ё only in lower case"
REASON_PROPER = "lower-case е spelling is a common word"
REASON_TWO_YO = "more than one ё"
REASON_CLASH = "two ё spellings share one е spelling"
REASON_NOT_SAFE = "lower-case е spelling is in the not_safe list"


def expand(line):
    """The words of one list line: "стем(|а|ам)" gives стем, стема, стемам."""
    text = line.split("#", 1)[0].strip()
    if not text:
        return []
    if "(" not in text:
        return [text]
    stem, rest = text.split("(", 1)
    alternatives = rest.split(")", 1)[0].split("|")
    return [stem + ending for ending in alternatives]


def to_plain(word):
    return word.replace("ё", "е").replace("Ё", "Е")


def build_table(safe_lines, not_safe_lines, common_words):
    """Return ({е spelling: ё index}, [(word, reason)]) from the safe list.

    not_safe_lines: the list of ambiguous words; a safe word whose lower-case е
    spelling it also holds (the list is case-sensitive, the engine is not) is
    ambiguous too. common_words: lower-case spellings that are ordinary words, so
    that a proper name written the same way in lower case is ambiguous.
    """
    not_safe = {to_plain(word.lstrip("_").lower()) for line in not_safe_lines for word in expand(line)}
    yo_forms = collections.defaultdict(set)
    excluded = []
    for line in safe_lines:
        for word in expand(line):
            if word.startswith("_"):
                excluded.append((word[1:], REASON_CASE))
                continue
            lower = word.lower()
            if lower.count("ё") != 1:
                excluded.append((lower, REASON_TWO_YO))
                continue
            if word[0].isupper() and to_plain(lower) in common_words:
                excluded.append((lower, REASON_PROPER))
                continue
            if to_plain(lower) in not_safe:
                excluded.append((lower, REASON_NOT_SAFE))
                continue
            yo_forms[to_plain(lower)].add(lower)
    table = {}
    for plain, forms in yo_forms.items():
        if len(forms) > 1:
            excluded.extend((form, REASON_CLASH) for form in sorted(forms))
        else:
            table[plain] = forms.pop().index("ё")
    return table, sorted(set(excluded))


def festvox_common_words(festvox_dir):
    """Spellings that the festvox-ru lexicon lists as ordinary (not proper-name) words."""
    with open(os.path.join(festvox_dir, festvox_stress.LEXICON), encoding="utf-8") as stream:
        readings = festvox_stress.parse_lexicon(stream)
    return {word for word, entries in readings.items()
            if any(entry.pos not in festvox_stress.PROPER_NAMES and not entry.fix_yo
                   for entry in entries)}


def main(argv=None):
    parser = common.argument_parser(__doc__.splitlines()[0], "the unpacked package/ folder of eyo-kernel")
    parser.add_argument("--festvox", required=True, help="folder festvox-ru was unpacked into")
    args = parser.parse_args(argv)
    out_dir = args.out or common.data_path("yo")
    with open(os.path.join(args.source, SAFE), encoding="utf-8") as safe, \
            open(os.path.join(args.source, NOT_SAFE), encoding="utf-8") as not_safe:
        table, excluded = build_table(safe, not_safe, festvox_common_words(args.festvox))
    tsv.write(os.path.join(out_dir, "yo_word.tsv"), ("Original", "Replacement"), table.items(),
              comments=("Made by importers/eyo_yo.py from eyo-kernel 4.0.1 dictionary/safe.txt.",))
    tsv.write(os.path.join(out_dir, "excluded.tsv"), ("Word", "Reason"), excluded,
              comments=("Words of eyo-kernel's safe list that importers/eyo_yo.py left out.",))
    common.copy_notice([os.path.join(args.source, LICENSE)], out_dir,
                       "yo_word.tsv and excluded.tsv are derived from dictionary/safe.txt of the npm\n"
                       "package eyo-kernel 4.0.1 (endings expanded, lower-cased, ambiguous words "
                       "left out).\nIts license follows.")
    reasons = collections.Counter(reason for _, reason in excluded)
    print(f"rows: {len(table)}")
    for reason, count in sorted(reasons.items()):
        print(f"left out, {reason}: {count}")


if __name__ == "__main__":
    main()
