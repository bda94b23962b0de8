import os
import sqlite3
import tempfile
import unittest

import support
from importers import apertium_tags, morphology
from resourcedb import layout, tsv, writer

FORMS = {
    "книга": {"книга<n><f><nn><sg><nom>"},
    "книги": {"книга<n><f><nn><sg><gen>", "книга<n><f><nn><pl><nom>"},
    "книгами": {"книга<n><f><nn><pl><ins>"},
    "идти": {"идти<vblex><impf><iv><inf>"},
    "шёл": {"идти<vblex><impf><iv><past><m><sg>"},
    "шедший": {"идти<vblex><impf><iv><pp><actv><m><an><sg><nom>"},
    "идя": {"идти<vblex><impf><iv><pprs><adv>"},
    "год": {"год²<n><m><nn><sg><nom>"},
    "году": {"год²<n><m><nn><sg><dat>", "год²<n><m><nn><sg><loc>"},
    "см": {"см<abbr>"},
}

class MorphologyTablesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        data = support.make_data_dir(os.path.join(cls.tmp.name, "data"))
        lemma_rows, paradigm_rows, form_rows, cls.figures = morphology.build_tables(FORMS)
        for name, rows in (("Lemma", lemma_rows), ("Paradigm", paradigm_rows), ("Form", form_rows),
                           ("Prefix", [("не",)])):
            table = layout.TABLES_BY_NAME[name]
            tsv.write(os.path.join(data, table.source), [c.name for c in table.columns], rows)
        out = os.path.join(cls.tmp.name, "resources.db")
        writer.build(data, out)
        cls.db = sqlite3.connect(out)

    @classmethod
    def tearDownClass(cls):
        cls.db.close()
        cls.tmp.cleanup()

    def test_words_are_analysed_as_the_engine_reads_the_tables(self):
        cases = (
            ("книгами", {("книга", "noun", "instrumental", "plural", "")}),
            ("книги", {("книга", "noun", "genitive", "singular", ""),
                       ("книга", "noun", "nominative", "plural", "")}),
            ("шел", {("идти", "verb", "", "singular", "past")}),
            ("шёл", {("идти", "verb", "", "singular", "past")}),
            ("шедший", {("идти", "participle", "nominative", "singular", "past")}),
            ("идя", {("идти", "adverbialParticiple", "", "", "present")}),
            ("году", {("год", "noun", "dative", "singular", ""),
                      ("год", "noun", "prepositional", "singular", "")}),
            ("некниги", {("некнига", "noun", "genitive", "singular", ""),
                         ("некнига", "noun", "nominative", "plural", "")}),
            ("см", set()),
            ("стол", set()),
        )
        for word, readings in cases:
            with self.subTest(word=word):
                self.assertEqual(set(support.find_forms(self.db, word)), readings)


class FormRowTest(unittest.TestCase):
    def test_tags_become_attributes(self):
        columns = apertium_tags.FORM_COLUMNS
        cases = (
            (["vblex", "perf", "tv", "imp", "p2", "sg"],
             {"part_of_speech": "verb", "aspect": "perfective", "transitivity": "transitive",
              "is_imperative": 1, "person": "second", "number": "singular"}),
            (["vblex", "perf", "tv", "pp", "pasv", "short", "f", "sg"],
             {"part_of_speech": "participle", "aspect": "perfective", "transitivity": "transitive",
              "voice": "passive", "tense": "past", "is_short": 1, "gender": "feminine",
              "number": "singular"}),
            (["adj", "sint", "comp"], {"part_of_speech": "adjective", "is_qualitative": 1,
                                       "comparision_degree": "comparative"}),
            (["prn", "itg", "nt", "sg", "prp"],
             {"part_of_speech": "pronoun", "gender": "neuter", "number": "singular",
              "the_case": "prepositional", "pronoun_category_by_part_of_speech": "noun"}),
            (["num", "mfn", "pl", "gen"], {"part_of_speech": "numeral", "numeral_category": "cardinal",
                                           "number": "plural", "the_case": "genitive"}),
            (["adj", "ord", "m", "an", "sg", "nom"],
             {"part_of_speech": "numeral", "numeral_category": "ordinal", "gender": "masculine",
              "number": "singular", "the_case": "nominative"}),
        )
        for tags, expected in cases:
            with self.subTest(tags=tags):
                row = dict(zip(columns, apertium_tags.form_row(tags)))
                self.assertEqual({k: v for k, v in row.items() if v not in ("", 0)}, expected)
        self.assertIsNone(apertium_tags.form_row(["abbr"]))
        self.assertIsNone(apertium_tags.form_row([]))


if __name__ == "__main__":
    unittest.main()
