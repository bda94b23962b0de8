"""The committed text dictionaries and the rule that selects long double consonants."""

import os
import unittest

import support
from importers import double_consonants
from resourcedb import checks, layout


def entries(blob_name):
    with open(os.path.join(support.REPO_DATA_DIR, layout.blob_path(blob_name)), "rb") as stream:
        return [line for _, line in checks.entry_lines(stream.read())]


TEXT_BLOBS = [blob.name for blob in layout.BLOBS if blob.format not in (layout.VOICE, layout.WORD_FORMS_XML)]


class CommittedDictionariesTest(unittest.TestCase):
    def test_entries_are_lower_case_and_unique(self):
        for name in TEXT_BLOBS:
            with self.subTest(blob=name):
                lines = entries(name)
                self.assertEqual(lines, [line.lower() for line in lines])
                self.assertEqual(len(lines), len(set(lines)))

    def test_no_word_leans_both_ways(self):
        right = set(entries("dictionaries\\ag_words\\right_join_dict.txt"))
        left = set(entries("dictionaries\\ag_words\\left_join_dict.txt"))
        self.assertEqual(right & left, set())
        self.assertIn("на", right)
        self.assertIn("же", left)

    def test_whole_word_rewrites_that_change_length_give_the_stress(self):
        # Without a "+" the rewritten word keeps the old stress index, which
        # points at another letter once letters were added or removed.
        for line in entries("dictionaries\\pronunciation\\pronunciation_dict.txt"):
            pattern, replacement = (piece.strip() for piece in line.split("="))
            if "*" not in pattern and len(pattern) != len(replacement.replace("+", "")):
                with self.subTest(line=line):
                    self.assertIn("+", replacement)

    def test_user_dictionaries_hold_only_their_format_comment(self):
        for name in TEXT_BLOBS:
            if "user_" in name:
                with self.subTest(blob=name):
                    self.assertEqual(entries(name), [])


class LongDoubleConsonantTest(unittest.TestCase):
    def test_prefix_and_stressed_root_doubles(self):
        cases = (
            ("рассказ", 4, True),
            ("оттуда", 3, True),
            ("поддержка", 4, True),
            ("поссорились", 4, True),
            ("ввести", 4, True),
            ("обессилел", 6, True),
            ("ванна", 1, True),
            ("касса", 1, True),
            ("кассир", 4, False),
            ("массаж", 4, False),
            ("группа", 2, False),
            ("класс", 2, False),
            ("аллея", 3, False),
        )
        for word, stress, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(double_consonants.is_long_double(word, stress), expected)


if __name__ == "__main__":
    unittest.main()
