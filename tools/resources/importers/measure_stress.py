"""Measures the Russian stress tables against an independent source: the stressed
Russian words of the Mueller English-Russian dictionary (Debian
mueller7accent-dict), which writes the stressed vowel as a capital letter
(прилагАтельное). Nothing of it goes into the tables.

    apt-get download mueller7accent-dict && dpkg -x mueller7accent-dict_*.deb /tmp/mueller
    cd tools/resources && /usr/bin/python3 -m importers.measure_stress /tmp/mueller
"""

import collections
import gzip
import os
import re

from importers import common, old_stress

DICT = "usr/share/dictd/mueller7accent.dict.dz"
_WORD = re.compile(r"[а-яёА-ЯЁ]+")
_CAPITAL_VOWELS = "АЕЁИОУЫЭЮЯ"


def stressed_words(text):
    """{word: stress index} for the words written with exactly one capital vowel.

    A capital first letter may just start a sentence, so such words are skipped,
    and so are words that the text stresses in two ways.
    """
    found = collections.defaultdict(set)
    for token in _WORD.findall(text):
        capitals = [index for index, letter in enumerate(token) if letter.isupper()]
        if len(capitals) == 1 and capitals[0] > 0 and token[capitals[0]] in _CAPITAL_VOWELS:
            found[token.lower()].add(capitals[0])
    return {word: indexes.pop() for word, indexes in found.items() if len(indexes) == 1}


def agreement(reference, predict):
    """(words predicted, words agreeing) over the reference words."""
    predicted = agreeing = 0
    for word, stress in reference.items():
        guess = predict(word)
        if guess is not None:
            predicted += 1
            agreeing += guess == stress
    return predicted, agreeing


def main(argv=None):
    parser = common.argument_parser(__doc__.splitlines()[0], "folder mueller7accent-dict was unpacked into")
    args = parser.parse_args(argv)
    with gzip.open(os.path.join(args.source, DICT)) as stream:
        reference = stressed_words(stream.read().decode("utf-8"))
    words, stems, endings = old_stress.read_tables()

    def from_stems(word):
        return old_stress.lookup(word, stems, endings)

    def engine_order(word):
        return old_stress.engine_stress(word, words, stems, endings)

    missing = {word: stress for word, stress in reference.items() if word not in words}
    print(f"reference words: {len(reference)}, of them missing from the word table: {len(missing)}")
    for name, words_measured, predict in (
            ("word table", reference, words.get),
            ("stem tables on words the word table lacks", missing, from_stems),
            ("stem tables then word table, as the engine asks", reference, engine_order)):
        predicted, agreeing = agreement(words_measured, predict)
        print(f"{name}: {predicted} words stressed, {agreeing} as the reference "
              f"({100.0 * agreeing / max(predicted, 1):.1f}%)")

if __name__ == "__main__":
    main()
