import os
import tempfile
import unittest

import support  # noqa: F401  (import path)
from importers import festvox_stress as fs
from importers.festvox_stress import Reading


class ParseLexiconTest(unittest.TestCase):
    def test_lines_with_tags_flags_and_glued_entries(self):
        lines = [
            "MNCL\n",
            '("абажур" n (3))\n',
            '("лишь" aux (1))("ююбой" n (2))\n',
            '("дергалась" v (1) fix_yo)\n',
            '("а" cc (0))\n',
            '("абажур" adv-j (2))\n',
        ]
        readings = fs.parse_lexicon(lines)
        self.assertEqual(readings["абажур"], [Reading("n", 3, False), Reading("adv-j", 2, False)])
        self.assertEqual(readings["ююбой"], [Reading("n", 2, False)])
        self.assertEqual(readings["дергалась"], [Reading("v", 1, True)])
        self.assertEqual(readings["а"], [Reading("cc", 0, False)])
        self.assertEqual(len(readings), 5)


class ResolveTest(unittest.TestCase):
    CASES = (
        # word, readings, expected vowel number, expected rule
        ("абажур", [Reading("n", 3, False), Reading("n", 3, False)], 3, None),
        ("тишина", [Reading("n", 3, False), Reading("surname", 1, False)], 3, fs.RULE_COMMON_WORD),
        ("полина", [Reading("surname", 1, False), Reading("name", 2, False)], 2, fs.RULE_POS),
        ("шофер", [Reading("n", 1, False), Reading("n", 2, True)], 2, fs.RULE_YO),
        # a fix_yo reading that stresses no е is a data error and is ignored
        ("идет", [Reading("v", 1, True), Reading("v", 2, False)], 2, None),
        ("берег", [Reading("v", 2, False), Reading("n", 1, False)], 1, fs.RULE_POS),
        ("воле", [Reading("n", 1, False), Reading("n", 2, False)], 1, fs.RULE_POS),
        # a ё-word is never stressed before its ё
        ("идёт", [Reading("v", 1, False)], 2, fs.RULE_ON_YO),
        ("четырёхсот", [Reading("num", 4, False)], 4, None),
        ("в", [Reading("in", 0, False)], None, None),
        ("абажур", [Reading("n", 7, False)], None, None),
    )

    def test_readings_resolve_to_one_stress(self):
        for word, readings, vowel, rule in self.CASES:
            with self.subTest(word=word, readings=readings):
                self.assertEqual(fs.resolve(word, readings, {}), (vowel, rule))

    def test_a_manual_choice_wins(self):
        for word, readings, manual in (
                ("ворота", [Reading("n", 1, False), Reading("n", 2, False)], 2),
                # the lexicon's only reading, wrong
                ("должна", [Reading("adj", 1, False)], 2),
                ("через", [Reading("in", 0, False)], 1)):
            with self.subTest(word=word):
                self.assertEqual(fs.resolve(word, readings, {word: manual}), (manual, fs.RULE_MANUAL))


class BuildTableTest(unittest.TestCase):
    def test_letter_indexes_yo_spellings_and_unstressed_words(self):
        readings = {
            "молоко": [Reading("n", 3, False)],
            "ёлка": [Reading("n", 1, False)],
            "всё": [Reading("pron", 1, False)],
            "все": [Reading("pron", 1, False)],
            "в": [Reading("in", 0, False)],
            "через": [Reading("in", 0, False)],
        }
        rows, decided, figures = fs.build_table(readings, {"через": 1, "изо": 1}, {})
        self.assertEqual(dict(rows), {
            "молоко": 5, "ёлка": 0, "елка": 0, "всё": 2, "все": 2, "через": 1, "изо": 0})
        self.assertEqual([row[0] for row in decided], ["через"])
        self.assertEqual(figures["unstressed words left out"], 1)
        self.assertEqual(figures["е spellings of ё-words added"], 1)

    def test_added_words_fill_only_what_the_lexicon_lacks(self):
        readings = {
            "голову": [Reading("n", 3, False)],
            "гору": [Reading("n", 2, False)],
            "перед": [Reading("in", 0, False)],
        }
        manual = {"голову": 1}
        added = {"гору": 1, "жене": 2, "гёте": 1, "вольтер": 2, "перед": 1}
        rows, decided, figures = fs.build_table(readings, manual, added)
        self.assertEqual(dict(rows), {
            "голову": 1,                # corrected by hand
            "гору": 3,                  # the lexicon's own entry wins over the list
            "жене": 3, "вольтер": 5,    # missing from the lexicon
            "гёте": 1, "гете": 1,       # with the е spelling of a ё-word
            "перед": 1,                 # the lexicon leaves it unstressed
        })
        self.assertEqual([row[0] for row in decided], ["голову"])
        self.assertEqual(figures["words added from our list"], 4)
        self.assertEqual(figures["added words the lexicon stresses itself"], 1)

    def test_a_word_in_both_hand_made_lists_is_an_error(self):
        with self.assertRaisesRegex(ValueError, "должна"):
            fs.build_table({}, {"должна": 2, "силу": 1}, {"должна": 1, "жене": 2})

    def test_manual_file_marks_must_match_the_word(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "manual.tsv")
            for text, ok in (("Value\tMarked\nберег\tбе+рег\n", True),
                             ("Value\tMarked\nберег\tбер+ег\n", False),
                             ("Value\tMarked\nберег\tбере+г+\n", False),
                             ("Value\tMarked\nберег\tбо+рег\n", False)):
                with self.subTest(text=text):
                    support.write_file(path, text)
                    if ok:
                        self.assertEqual(fs.read_marked(path), {"берег": 1})
                    else:
                        self.assertRaises(ValueError, fs.read_marked, path)


if __name__ == "__main__":
    unittest.main()
