"""Words whose double consonant is pronounced long
(dictionaries/pronunciation/preserve_double_consonants_dict.txt).

    cd tools/resources && /usr/bin/python3 -m importers.double_consonants

The engine shortens a double consonant inside a word ("группа", "класс") unless
the word is listed here. Long ones are those where a prefix ends in the letter
the root begins with ("рассказ", "оттуда", "поддержать", "ввести", "ссора") and
a few roots whose double follows the stressed vowel ("ванна", "касса", "сумма").
The dictionary matches whole words as the letter rules see them, after the
pronunciation rewrites ("рассказывающего" is listed as "рассказывающево"), so
the list holds every such word form of the Russian stress table,
data/stress_ru/brenzik_stress_word.tsv, in its rewritten spelling.
"""

import os
import re

from resourcedb import checks
from importers import common, pronunciation_dict

# Prefixes whose last letter doubles when the root begins with it.
PREFIXES = ("без", "бес", "в", "воз", "вос", "из", "ис", "над", "об", "обез", "обес",
            "от", "под", "пред", "раз", "рас", "с")
_PREFIX_DOUBLE = re.compile(
    "^(?:не|по)?(?:" + "|".join(sorted((prefix + prefix[-1] for prefix in PREFIXES),
                                       key=len, reverse=True)) + ")")

# Roots whose double consonant is long when the vowel before it is stressed.
LONG_AFTER_STRESS = ("алл", "анн", "ванн", "вилл", "гамм", "жанн", "инн", "касс", "манн",
                     "масс", "нонн", "римм", "сумм", "тонн", "элл", "эмм")

HEADER = (
    "# Words whose double consonant stays long: a prefix that ends in the letter the",
    "# root begins with (рассказ, оттуда, ввести), and roots whose double follows",
    "# the stressed vowel (ванна, касса), spelled as the letter rules see them",
    "# (рассказывающево). Made by importers/double_consonants.py from the words of",
    "# the Russian stress table. One word per line.",
)


def is_long_double(word, stress):
    """Whether the word's double consonant is pronounced long (stress: letter index)."""
    if _PREFIX_DOUBLE.match(word):
        return True
    # The vowel before the double is the root's third letter from its end.
    for root in LONG_AFTER_STRESS:
        if word.startswith(root) and stress == len(root) - 3:
            return True
    return False


def spoken_spellings(words):
    """Each word as the engine hands it to the letter rules: the pronunciation
    dictionary's whole-word rewrite if it has one, else the spelling rules."""
    def entries(name):
        with open(common.data_path("dictionaries", "pronunciation", name), "rb") as stream:
            return [line for _, line in checks.entry_lines(stream.read())]
    listed = dict(pronunciation_dict.parse(line) for line in entries("pronunciation_dict.txt"))
    keeps_ogo = set(entries("OGO_ends_words_dict.txt"))
    keeps_ego = set(entries("EGO_ends_words_dict.txt"))
    return {listed[word].replace("+", "") if word in listed
            else pronunciation_dict.apply_rules(word, keeps_ogo, keeps_ego) for word in words}


def main():
    stresses = common.read_stress_table(common.data_path("stress_ru", "brenzik_stress_word.tsv"))
    words = sorted(spoken_spellings(word for word, stress in stresses.items()
                                    if is_long_double(word, stress)))
    path = common.data_path("dictionaries", "pronunciation", "preserve_double_consonants_dict.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as stream:
        stream.write("\n".join(HEADER + tuple(words)) + "\n")
    common.copy_notice([common.data_path("stress_ru", "NOTICE")], os.path.dirname(path),
                       "preserve_double_consonants_dict.txt is a selection of the words of the festvox-ru\n"
                       "lexicon. The other files of this folder are our own. The lexicon's notice follows.")
    print(f"words: {len(words)}")


if __name__ == "__main__":
    main()
