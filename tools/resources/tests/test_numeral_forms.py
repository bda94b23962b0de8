import io
import os
import unittest

import support
from importers import numeral_forms

# The words the number reader puts out, in their initial form.
NUMBER_WORDS = (
    "ноль один два три четыре пять шесть семь восемь девять десять одиннадцать двенадцать "
    "тринадцать четырнадцать пятнадцать шестнадцать семнадцать восемнадцать девятнадцать "
    "двадцать тридцать сорок пятьдесят шестьдесят семьдесят восемьдесят девяносто "
    "сто двести триста четыреста пятьсот шестьсот семьсот восемьсот девятьсот").split()
CLASS_WORDS = {"тысяча": "feminine", "миллион": "masculine", "миллиард": "masculine",
               "триллион": "masculine"}
CASES = ("nominative", "genitive", "dative", "accusative", "instrumental", "prepositional")


def load_units(document):
    units = []
    for unit in document.getroot():
        forms = []
        for form in unit.find("formsList"):
            forms.append({
                "value": form.findtext("value"),
                "gender": form.findtext("gender"),
                "numeralCategory": form.findtext("numeralCategory"),
                "number": form.findtext("number"),
                "cases": {case.text for case in form.findall("caseList/case")},
            })
        units.append((unit.findtext("initForm"), unit.findtext("partOfSpeech"), forms))
    return units


def find_form(units, word, case, gender=None, number=None, part_of_speech="numeral",
              category="cardinal"):
    """The engine's lookup: the first form of a matching unit whose attributes all fit."""
    for init_form, unit_part_of_speech, forms in units:
        if init_form != word or unit_part_of_speech != part_of_speech:
            continue
        for form in forms:
            if (form["gender"], form["numeralCategory"], form["number"]) == (gender, category, number) \
                    and (case in form["cases"] if case else not form["cases"]):
                return form["value"]
    return None


def assert_committed(test, document, file_name):
    """The file under data/dictionaries/morphology is the document as the importer writes it."""
    out = io.BytesIO()
    document.write(out, encoding="utf-8", xml_declaration=True)
    path = os.path.join(support.REPO_DATA_DIR, "dictionaries", "morphology", file_name)
    with open(path, "rb") as stream:
        test.assertEqual(stream.read(), out.getvalue() + b"\n")


class NumeralFormsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.units = load_units(numeral_forms.build_russian_document())

    def test_every_target_of_the_number_reader_has_a_form(self):
        targets = [(word, None, None) for word in NUMBER_WORDS if word not in ("один", "два")]
        targets += [("один", g, None) for g in ("masculine", "feminine")]
        targets += [("два", g, None) for g in (None, "masculine", "feminine")]
        targets += [(w, g, n) for w, g in CLASS_WORDS.items() for n in ("singular", "plural")]
        for word, gender, number in targets:
            for case in CASES:
                with self.subTest(word=word, gender=gender, number=number, case=case):
                    self.assertIsNotNone(find_form(self.units, word, case, gender, number))

    def test_inflected_values(self):
        cases = (
            ("пять", "dative", None, None, "пяти"),
            ("восемь", "genitive", None, None, "восьми"),
            ("сорок", "instrumental", None, None, "сорока"),
            ("восемьдесят", "instrumental", None, None, "восемьюдесятью"),
            ("девятьсот", "prepositional", None, None, "девятистах"),
            ("один", "nominative", "feminine", None, "одна"),
            ("один", "accusative", "feminine", None, "одну"),
            ("два", "nominative", "feminine", None, "две"),
            ("два", "genitive", None, None, "двух"),
            ("тысяча", "genitive", "feminine", "singular", "тысячи"),
            ("тысяча", "genitive", "feminine", "plural", "тысяч"),
            ("тысяча", "instrumental", "feminine", "singular", "тысячей"),
            ("миллион", "genitive", "masculine", "plural", "миллионов"),
            ("триллион", "nominative", "masculine", "singular", "триллион"),
        )
        for word, case, gender, number, value in cases:
            with self.subTest(word=word, case=case, gender=gender, number=number):
                self.assertEqual(find_form(self.units, word, case, gender, number), value)

    def test_no_form_for_a_gender_or_number_the_word_lacks(self):
        self.assertIsNone(find_form(self.units, "пять", "dative", gender="feminine"))
        self.assertIsNone(find_form(self.units, "тысяча", "dative", "feminine", None))

    def test_a_preposition_tells_its_cases_and_the_case_of_a_number_after_it(self):
        cases = (("через", ["accusative"], "accusative"), ("для", ["genitive"], "genitive"),
                 ("с", ["genitive", "accusative", "instrumental"], "genitive"), ("к", ["dative"], "dative"),
                 ("в", ["accusative", "prepositional"], "accusative"), ("при", ["prepositional"], "prepositional"),
                 ("по", ["dative", "accusative", "prepositional"], "accusative"))
        for word, governed, number_case in cases:
            with self.subTest(word=word):
                found = [c for c in CASES
                         if find_form(self.units, word, c, part_of_speech="preposition", category=None)]
                self.assertEqual(found, governed)
                found = [c for c in CASES if find_form(self.units, word, c, part_of_speech="preposition")]
                self.assertEqual(found, [number_case])

    def test_ordinals_of_the_words_that_end_a_number(self):
        values = (("четыре", "prepositional", "masculine", "четвёртом"), ("два", "nominative", "masculine", "второй"),
                  ("три", "genitive", "feminine", "третьей"), ("сорок", "dative", "neuter", "сороковому"),
                  ("девятнадцать", "genitive", "masculine", "девятнадцатого"), ("сто", "nominative", "feminine", "сотая"))
        for word, case, gender, value in values:
            with self.subTest(word=word, case=case):
                self.assertEqual(find_form(self.units, word, case, gender, "singular", category="ordinal"), value)
        for word in NUMBER_WORDS:
            with self.subTest(word=word):
                self.assertIsNotNone(find_form(self.units, word, "nominative", "masculine", "singular",
                                               category="ordinal"))

    def test_ordinals_of_round_numbers_are_made_of_parts(self):
        parts = (("два", "двух"), ("один", "одно"), ("сто", "сто"), ("девяносто", "девяносто"),
                 ("сорок", "сорока"), ("триста", "трёхсот"), ("пятнадцать", "пятнадцати"))
        for word, part in parts:
            with self.subTest(word=word):
                self.assertEqual(find_form(self.units, word, None, category="ordinal"), part)
        for word in CLASS_WORDS:
            with self.subTest(word=word):
                self.assertIsNotNone(find_form(self.units, word, "prepositional", "neuter", "singular",
                                               category="ordinal"))
        self.assertEqual(find_form(self.units, "тысяча", "prepositional", "masculine", "singular",
                                   category="ordinal"), "тысячном")

    def test_what_makes_a_number_an_ordinal(self):
        # A noun that takes an ordinal, with its own forms by case.
        self.assertEqual(find_form(self.units, "год", None, part_of_speech="noun", category="ordinal"), "год")
        self.assertEqual(find_form(self.units, "год", "prepositional", "masculine", "singular", "noun", "ordinal"),
                         "году")
        self.assertEqual(find_form(self.units, "столетие", "prepositional", "neuter", "singular", "noun",
                                   "ordinal"), "столетии")
        # A month in the genitive, before which a day is neuter.
        for month, genitive in numeral_forms.MONTHS.items():
            with self.subTest(month=month):
                self.assertEqual(find_form(self.units, month, "genitive", "neuter", part_of_speech="noun",
                                           category="ordinal"), genitive)
        # A noun that numbers its parts, in its gender.
        self.assertEqual(find_form(self.units, "глава", "nominative", "feminine", part_of_speech="noun",
                                   category="ordinal"), "глава")
        # A ruler's name, by case.
        self.assertEqual(find_form(self.units, "пётр", "genitive", "masculine", part_of_speech="noun",
                                   category="ordinal"), "петра")
        self.assertEqual(find_form(self.units, "екатерина", "dative", "feminine", part_of_speech="noun",
                                   category="ordinal"), "екатерине")
        self.assertEqual(find_form(self.units, "мария", "instrumental", "feminine", part_of_speech="noun",
                                   category="ordinal"), "марией")
        # A word after which a date names the day.
        self.assertEqual(find_form(self.units, "сегодня", "nominative", "neuter", part_of_speech="adverb",
                                   category="ordinal"), "сегодня")

    def test_a_preposition_tells_the_case_of_a_year_after_it(self):
        for word, case in (("в", "prepositional"), ("на", "accusative"), ("с", "genitive"), ("к", "dative")):
            with self.subTest(word=word):
                found = [c for c in CASES if find_form(self.units, word, c, part_of_speech="preposition",
                                                       category="ordinal")]
                self.assertEqual(found, [case])

    def test_unit_nouns_have_every_case_in_both_numbers(self):
        units = [(word, gender) for word, (gender, _) in numeral_forms.UNIT_NOUNS.items()]
        for word, gender in units:
            for number in ("singular", "plural"):
                for case in CASES:
                    with self.subTest(word=word, number=number, case=case):
                        self.assertIsNotNone(find_form(self.units, word, case, gender, number, "noun", None))
        values = (("процент", "genitive", "plural", "процентов"), ("копейка", "genitive", "plural", "копеек"),
                  ("рубль", "instrumental", "singular", "рублём"), ("минута", "genitive", "singular", "минуты"))
        for word, case, number, value in values:
            gender = numeral_forms.UNIT_NOUNS[word][0]
            self.assertEqual(find_form(self.units, word, case, gender, number, "noun", None), value)

    def test_committed_file_is_the_generated_one(self):
        assert_committed(self, numeral_forms.build_russian_document(), "word_forms_dict.xml")


if __name__ == "__main__":
    unittest.main()
