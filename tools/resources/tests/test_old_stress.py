import unittest

import support  # noqa: F401  (import path)
from importers import old_stress


class FixedStemsTest(unittest.TestCase):
    def test_only_lexemes_with_one_stress_inside_the_stem_give_stems(self):
        lexemes = {
            "книга<n>": {"книга", "книги", "книгами", "книгу"},      # кни́г- everywhere
            "рука<n>": {"рука", "руки", "руку", "рукам"},            # mobile stress
            "окно<n>": {"окно", "окна", "окнами"},                   # stress past the stem
            "ваза<n>": {"ваза", "вазы"},                              # only one form known
        }
        stresses = {"книга": 2, "книги": 2, "книгу": 2, "рука": 3, "руку": 1,
                    "окно": 3, "окна": 0, "ваза": 1}
        stems, endings = old_stress.fixed_stems(lexemes, stresses)
        self.assertEqual(stems, {"книг": 2})
        self.assertEqual(endings, {"а", "и", "ами", "у"})

    def test_one_stem_with_two_stresses_is_dropped(self):
        lexemes = {"обод<n>": {"обода", "ободу"}, "обод<v>": {"ободом", "ободе"}}
        stresses = {"обода": 0, "ободу": 0, "ободом": 2, "ободе": 2}
        stems, _ = old_stress.fixed_stems(lexemes, stresses)
        self.assertEqual(stems, {})


class LookupTest(unittest.TestCase):
    STEMS = {"книг": 2, "кни": 1, "дом": 1}
    ENDINGS = {"ами", "а"}

    def test_the_longest_stem_decides(self):
        cases = (
            ("книгами", 2),
            ("книг", 2),
            ("книгой", None),   # longest stem found, ending unknown: no shorter stem is tried
            ("кн", None),
            ("дома", 1),
            ("кот", None),
        )
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(old_stress.lookup(word, self.STEMS, self.ENDINGS), expected)

    def test_stems_that_contradict_the_word_table_are_dropped(self):
        stems = {"книг": 2, "кни": 1, "дом": 1}
        words = {"книгами": 2, "дома": 3, "книжка": 2}
        removed = old_stress.drop_contradicting(stems, self.ENDINGS, words)
        self.assertEqual(removed, 1)
        self.assertEqual(stems, {"книг": 2, "кни": 1})

    def test_engine_order_asks_the_stems_first(self):
        words = {"книгами": 5, "кот": 1}
        self.assertEqual(old_stress.engine_stress("книгами", words, self.STEMS, self.ENDINGS), 2)
        self.assertEqual(old_stress.engine_stress("кот", words, self.STEMS, self.ENDINGS), 1)
        self.assertIsNone(old_stress.engine_stress("пёс", words, self.STEMS, self.ENDINGS))


if __name__ == "__main__":
    unittest.main()
