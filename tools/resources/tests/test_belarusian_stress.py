import os
import unittest

import support
from resourcedb import tsv
from importers import belarusian_stress as bs


class CarryStressTest(unittest.TestCase):
    CASES = (
        # Belarusian, Russian, Russian stress, expected Belarusian stress
        ("вуліца", "улица", 0, 1),          # у- prefix vowel: same count, same vowel number
        ("кніга", "книга", 2, 2),
        ("малако", "молоко", 5, 5),
        ("дзяўчына", "девушка", 1, None),   # no cognate
        ("сабака", "собака", 3, 3),
        ("галава", "голова", 5, 5),
        ("вада", "вода", 1, None),          # stressed Russian о would stay о in Belarusian
        ("зямля", "земля", 1, None),        # stressed Russian е is not written я
        ("зямля", "земля", 4, 4),
        ("мора", "море", 1, 1),
        ("гарадамі", "городами", 5, 5),
        ("гарадоў", "городов", 5, 5),       # ў is no vowel: three vowels on both sides
        ("ільвоў", "львов", 3, None),       # the vowel counts differ
    )

    def test_stress_passes_between_cognates_only(self):
        for belarusian, russian, stress, expected in self.CASES:
            with self.subTest(belarusian=belarusian, russian=russian):
                self.assertEqual(bs.carry_stress(belarusian, russian, stress), expected)


class BuildTableTest(unittest.TestCase):
    def test_table_check_and_ambiguity(self):
        forms = {
            "кніга": {"кніга<n><sg><nom>"},
            "кнігу": {"кніга<n><sg><acc>"},
            "малако": {"малако<n><sg><nom>"},
            "рукі": {"рука<n><sg><gen>", "рука<n><pl><nom>"},
            "дом": {"дом<n><sg><nom>"},
            "стол": {"стол<n><sg><nom>"},
            "горад": {"горад<n><sg><nom>"},
        }
        translations = {
            "кніга<n><sg><nom>": ["книга"],
            "кніга<n><sg><acc>": ["книгу"],
            "малако<n><sg><nom>": ["молоко"],
            "рука<n><sg><gen>": ["руки"],
            "рука<n><pl><nom>": ["руки"],
            "горад<n><sg><nom>": ["город"],
        }
        stresses = {"книга": 2, "книгу": 2, "молоко": 5, "город": 1}
        homograph_readings = iter([3, 1])

        def russian_stress(word):
            if word == "руки":
                return next(homograph_readings)
            return stresses.get(word)
        table, figures = bs.build_table(forms, translations, russian_stress)
        self.assertEqual(table, {"кніга": 2, "кнігу": 2})
        self.assertEqual(figures["ambiguous"], 1)
        self.assertEqual(figures["о/ё check: stressed"], 2)
        self.assertEqual(figures["о/ё check: on the о or ё"], 2)
        self.assertEqual(figures["no stress found"], 0)


class ExtendByLexemeTest(unittest.TestCase):
    def test_fixed_stem_stress_spreads_to_the_other_forms(self):
        forms = {
            # вуліца: two forms known from the table, stress on the shared stem
            "вуліца": {"вуліца<n><sg><nom>"}, "вуліцы": {"вуліца<n><sg><gen>"},
            "вуліцу": {"вуліца<n><sg><acc>"}, "вуліцамі": {"вуліца<n><pl><ins>"},
            # горад: the stress leaves the stem, whose о then turns into а
            "горад": {"горад<n><sg><nom>"}, "гарады": {"горад<n><pl><nom>"},
            "гарадамі": {"горад<n><pl><ins>"},
            # кніга: only one form known
            "кніга": {"кніга<n><sg><nom>"}, "кнігі": {"кніга<n><sg><gen>"},
            # стол: written о forms count as known
            "стол": {"стол<n><sg><nom>"}, "стала": {"стол<n><sg><gen>"},
        }
        table = {"вуліца": 1, "вуліцы": 1, "кніга": 2, "гарады": 5}
        self.assertEqual(bs.extend_by_lexeme(forms, table), 2)
        self.assertEqual(table, {"вуліца": 1, "вуліцы": 1, "вуліцу": 1, "вуліцамі": 1,
                                 "кніга": 2, "гарады": 5})


if __name__ == "__main__":
    unittest.main()


class OwnStressesTest(unittest.TestCase):
    def test_our_list_fills_only_the_words_the_table_lacks(self):
        table = {"тысяча": 1}
        added = bs.add_own_stresses(table, [["тысяча", "3"], ["мільярд", "4"]])
        self.assertEqual(added, 1)
        self.assertEqual(table, {"тысяча": 1, "мільярд": 4})

    def test_committed_table_has_every_own_stress(self):
        own = tsv.read(os.path.join(support.REPO_DATA_DIR, "stress_be", bs.OWN_STRESSES))[1]
        table = dict(tsv.read(os.path.join(support.REPO_DATA_DIR, "stress_be", "bn_corpus_stress_word.tsv"))[1])
        for word, _ in own:
            with self.subTest(word=word):
                self.assertIn(word, table)
