import unittest

import support  # noqa: F401  (import path)
from importers import eyo_yo


class ExpandTest(unittest.TestCase):
    def test_ending_groups_comments_and_plain_words(self):
        cases = (
            ("Аксён(|а|ам)\n", ["Аксён", "Аксёна", "Аксёнам"]),
            ("авиаперел(ёт|ёте)", ["авиаперелёт", "авиаперелёте"]),
            ("_киёв# город Киев\n", ["_киёв"]),
            ("ёж\n", ["ёж"]),
            ("# comment only\n", []),
            ("\n", []),
        )
        for line, words in cases:
            with self.subTest(line=line):
                self.assertEqual(eyo_yo.expand(line), words)


class BuildTableTest(unittest.TestCase):
    def test_ambiguous_words_stay_out_with_their_reason(self):
        safe = [
            "ёж(|а|ом)\n",
            "котён(ок|ка)\n",
            "_киёв\n",
            "трёхзвёздочный\n",
            "Лёв(а|е)\n",
            "Берёзов(|а)\n",
            "Семён\n",
            "семён\n",
            "тёмный\n",
        ]
        not_safe = ["березов(|а)\n", "Тёмный\n"]
        table, excluded = eyo_yo.build_table(safe, not_safe, common_words={"лева"})
        self.assertEqual(table, {"еж": 0, "ежа": 0, "ежом": 0, "котенок": 3, "котенка": 3,
                                 "леве": 1, "семен": 3})
        self.assertEqual(dict(excluded), {
            "киёв": eyo_yo.REASON_CASE,
            "трёхзвёздочный": eyo_yo.REASON_TWO_YO,
            "лёва": eyo_yo.REASON_PROPER,
            "берёзов": eyo_yo.REASON_NOT_SAFE,
            "берёзова": eyo_yo.REASON_NOT_SAFE,
            "тёмный": eyo_yo.REASON_NOT_SAFE,
        })

    def test_two_yo_spellings_of_one_word_both_stay_out(self):
        table, excluded = eyo_yo.build_table(["вёдерко\n", "ведёрко\n"], [], set())
        self.assertEqual(table, {})
        self.assertEqual(excluded, [("ведёрко", eyo_yo.REASON_CLASH), ("вёдерко", eyo_yo.REASON_CLASH)])


if __name__ == "__main__":
    unittest.main()
