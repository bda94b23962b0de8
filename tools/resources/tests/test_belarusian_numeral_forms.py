import unittest

from importers import belarusian_numeral_forms
from test_numeral_forms import CASES, CLASS_WORDS, NUMBER_WORDS, assert_committed, find_form, load_units


class BelarusianNumeralFormsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.units = load_units(belarusian_numeral_forms.build_belarusian_document())

    def test_every_target_of_the_number_reader_has_a_form(self):
        targets = [(word, None, None, "cardinal") for word in NUMBER_WORDS if word not in ("один", "два")]
        targets += [("один", g, None, "cardinal") for g in ("masculine", "feminine", "neuter")]
        targets += [("два", g, None, "cardinal") for g in (None, "masculine", "feminine", "neuter")]
        targets += [(w, g, n, "cardinal") for w, g in CLASS_WORDS.items() for n in ("singular", "plural")]
        targets += [(w, g, "singular", "ordinal") for w in NUMBER_WORDS for g in ("masculine", "feminine", "neuter")]
        targets += [(w, None, "plural", "ordinal") for w in NUMBER_WORDS]
        for word, gender, number, category in targets:
            for case in CASES:
                with self.subTest(word=word, gender=gender, number=number, case=case, category=category):
                    self.assertIsNotNone(find_form(self.units, word, case, gender, number, category=category))

    def test_inflected_values(self):
        cases = (
            ("ноль", "nominative", None, None, "cardinal", "нуль"),
            ("три", "instrumental", None, None, "cardinal", "трыма"),
            ("пять", "instrumental", None, None, "cardinal", "пяццю"),
            ("восемь", "genitive", None, None, "cardinal", "васьмі"),
            ("сорок", "dative", None, None, "cardinal", "сарака"),
            ("пятьдесят", "nominative", None, None, "cardinal", "пяцьдзясят"),
            ("двести", "instrumental", None, None, "cardinal", "двумастамі"),
            ("один", "accusative", "feminine", None, "cardinal", "адну"),
            ("один", "nominative", "neuter", None, "cardinal", "адно"),
            ("два", "nominative", "feminine", None, "cardinal", "дзве"),
            ("два", "genitive", "feminine", None, "cardinal", "дзвюх"),
            # Two, three and four count in the nominative plural.
            ("тысяча", "nominative", "feminine", "plural", "cardinal", "тысячы"),
            ("миллион", "nominative", "masculine", "plural", "cardinal", "мільёны"),
            ("миллиард", "genitive", "masculine", "plural", "cardinal", "мільярдаў"),
            ("четыре", "prepositional", "masculine", "singular", "ordinal", "чацвёртым"),
            ("два", "nominative", "neuter", "singular", "ordinal", "другое"),
            ("три", "accusative", "feminine", "singular", "ordinal", "трэцюю"),
            ("сорок", "genitive", "masculine", "singular", "ordinal", "саракавога"),
            ("один", "genitive", "feminine", "singular", "ordinal", "першай"),
            ("сто", "nominative", None, "plural", "ordinal", "сотыя"),
        )
        for word, case, gender, number, category, value in cases:
            with self.subTest(word=word, case=case, gender=gender, number=number, category=category):
                self.assertEqual(find_form(self.units, word, case, gender, number, category=category), value)

    def test_prepositions_and_nouns(self):
        governed = [c for c in CASES if find_form(self.units, "з", c, part_of_speech="preposition", category=None)]
        self.assertEqual(governed, ["genitive", "accusative", "instrumental"])
        self.assertEqual([c for c in CASES if find_form(self.units, "праз", c, part_of_speech="preposition")],
                         ["accusative"])
        values = (("працэнт", "genitive", "masculine", "plural", None, "працэнтаў"),
                  ("капейка", "dative", "feminine", "singular", None, "капейцы"),
                  ("рубель", "genitive", "masculine", "plural", None, "рублёў"),
                  ("год", "prepositional", "masculine", "singular", "ordinal", "годзе"))
        for word, case, gender, number, category, value in values:
            with self.subTest(word=word, case=case):
                self.assertEqual(find_form(self.units, word, case, gender, number, "noun", category), value)
        # год is no unit word: it has no form that is not an ordinal noun's.
        self.assertIsNone(find_form(self.units, "год", "nominative", "masculine", "singular", "noun", None))

    def test_committed_file_is_the_generated_one(self):
        assert_committed(self, belarusian_numeral_forms.build_belarusian_document(), "word_forms_dict_be.xml")


if __name__ == "__main__":
    unittest.main()
