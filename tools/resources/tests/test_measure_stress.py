import unittest

import support  # noqa: F401  (import path)
from importers import measure_stress


class StressedWordsTest(unittest.TestCase):
    def test_capital_vowels_mark_stress(self):
        text = ("Имя прилагАтельное; нарЕчие, нарЕчие. сОюз соЮз ЗАМОК дом "
                "неопределЁнное")
        self.assertEqual(measure_stress.stressed_words(text), {
            "прилагательное": 6,
            "наречие": 3,
            "неопределённое": 9,
        })

    def test_agreement_counts_only_predicted_words(self):
        reference = {"молоко": 5, "дом": 1, "замок": 1}
        self.assertEqual(measure_stress.agreement(reference, {"молоко": 5, "замок": 3}.get), (2, 1))


if __name__ == "__main__":
    unittest.main()
