import os
import unittest

import support
from importers import pronunciation_dict as pd
from resourcedb import checks

KEEPS_OGO = {"много"}
KEEPS_EGO = {"лего"}


class SpellingRulesTest(unittest.TestCase):
    def test_rules_rewrite_as_the_engine_does(self):
        cases = (
            ("красного", "красново"),
            ("дорогого", "дорогово"),
            ("строго", "строго"),
            ("недорого", "недорого"),
            ("много", "много"),
            ("синего", "синево"),
            ("лего", "лего"),
            ("учится", "учитса"),
            ("учиться", "учится"),
            ("двадцать", "дваццать"),
            ("чувствовать", "чуствовать"),
            ("советский", "совецкий"),
            ("городской", "гороцкой"),
            ("лучше", "лутше"),
            ("агентство", "агенство"),
            ("смотрящегося", "смотрящевося"),
        )
        for word, spoken in cases:
            with self.subTest(word=word):
                self.assertEqual(pd.apply_rules(word, KEEPS_OGO, KEEPS_EGO), spoken)


class ExpansionTest(unittest.TestCase):
    def test_patterns_become_whole_words_with_rules_and_stress(self):
        source = ["что = што", "скучн* = скушн", "*легч* = лехч", "кафе = кафэ"]
        stresses = {"скучного": 2, "скучно": 2, "облегчиться": 6, "легче": 1, "кафе": 3,
                    "что": 2, "стол": 2}
        lines = pd.build(source, stresses, KEEPS_OGO, KEEPS_EGO)
        self.assertEqual(lines, [
            "что = што",
            "кафе = кафэ",
            "легче = ле+хче",
            "облегчиться = облехчи+тся",
            "скучно = ску+шно",
            "скучного = ску+шново",
            "скучн* = скушн",
            "*легч* = лехч",
        ])

    def test_committed_dictionary_is_the_generated_one(self):
        stresses = support.read_repo_stress_table()

        def entries(*path):
            with open(os.path.join(support.REPO_DATA_DIR, *path), "rb") as stream:
                return [line for _, line in checks.entry_lines(stream.read())]
        expected = pd.build(entries(*pd.SOURCE), stresses,
                            set(entries("dictionaries", "pronunciation", "OGO_ends_words_dict.txt")),
                            set(entries("dictionaries", "pronunciation", "EGO_ends_words_dict.txt")))
        self.assertEqual(entries(*pd.TARGET), expected)


if __name__ == "__main__":
    unittest.main()
