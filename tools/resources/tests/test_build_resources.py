import contextlib
import io
import os
import random
import sqlite3
import tempfile
import unittest
import zlib

import support
from resourcedb import checks, layout, tsv, writer
import build_resources

# Every blob the engine configuration reads, for Russian and Belarusian, spelled
# as the engine asks for it: one backslash per separator.
EXPECTED_BLOBS = {
    "dictionaries\\abbreviations\\abbreviations_ru.txt",
    "dictionaries\\abbreviations\\abbreviations_be.txt",
    "dictionaries\\morphology\\word_forms_dict.xml",
    "dictionaries\\morphology\\word_forms_dict_be.xml",
    "dictionaries\\pronunciation\\not_full_quality_o_dict.txt",
    "dictionaries\\pronunciation\\OGO_ends_words_dict.txt",
    "dictionaries\\pronunciation\\EGO_ends_words_dict.txt",
    "dictionaries\\pronunciation\\forbid_o_to_a_dict.txt",
    "dictionaries\\pronunciation\\preserve_double_consonants_dict.txt",
    "dictionaries\\yo_words\\user_dict.txt",
    "dictionaries\\yo_words\\user_context_dict.txt",
    "dictionaries\\yo_words\\user_not_yo_context_dict.txt",
    "dictionaries\\ag_words\\right_join_dict.txt",
    "dictionaries\\ag_words\\left_join_dict.txt",
    "dictionaries\\syntagma_determination\\conjunctions_dict.txt",
    "dictionaries\\morphology\\prepositions_dict.txt",
    "dictionaries\\syntagma_determination\\divisor_conjunctions_dict.txt",
    "dictionaries\\syntagma_determination\\intermediate_level_verbs_dict.txt",
    "dictionaries\\syntagma_determination\\modal_verbs_dict.txt",
    "dictionaries\\syntagma_determination\\special_questions_dict.txt",
    "dictionaries\\syntagma_determination\\vocatives_dict.txt",
    "dictionaries\\syntagma_determination\\parenthesis_dict.txt",
    "dictionaries\\syntagma_determination\\indivisible_phrases_dict.txt",
    "dictionaries\\stress_ru\\user_isolated_word_dict.txt",
    "dictionaries\\stress_ru\\user_context_dict.txt",
    "dictionaries\\stress_be\\user_isolated_word_dict.txt",
    "dictionaries\\stress_ru\\stressed_suffix_dict.txt",
    "dictionaries\\pronunciation\\pronunciation_dict.txt",
    "voices\\st_ru_kalvent.htsvoice",
    "voices\\st_be_kalvent.htsvoice",
}

# The statements the engine runs, with a value each; every one must compile
# against the database and search by an index.
ENGINE_STATEMENTS = (
    "SELECT Data FROM BlobResource WHERE Name = 'voices\\st_ru_kalvent.htsvoice';",
    "SELECT Checksum FROM BlobChecksum WHERE Name = 'voices\\st_ru_kalvent.htsvoice';",
    "SELECT Stress FROM BrenzikStressWord WHERE Value = 'молоко';",
    "SELECT COUNT(*) FROM BrenzikStressWord WHERE Value = 'молоко';",
    "SELECT Stress FROM BNCorpusStressWord WHERE Value = 'малако';",
    "SELECT Stress FROM OldStressBase WHERE Value = 'книг';",
    "SELECT COUNT(*) FROM OldStressEnding WHERE Value = 'ами';",
    "SELECT Replacement FROM YoWord WHERE Original = 'елка';",
    "SELECT paradigms FROM Lemma WHERE value = '#';",
    "SELECT rules FROM Paradigm WHERE paradigm_id = 1;",
    "SELECT part_of_speech, the_case, gender, animacy, number, aspect, transitivity, voice, "
    "tense, is_imperative, person, is_not_variable, comparision_degree, proper_name, "
    "is_qualitative, adverb_type, is_short, numeral_category, is_verb_infinitive, "
    "pronoun_category_by_part_of_speech FROM Form WHERE form_id = 1;",
    "SELECT COUNT(*) FROM Prefix WHERE value = 'не';",
    "SELECT COUNT(*) FROM ChangablePrefix WHERE value = 'по';",
)


class BuildFixture(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.data = support.make_data_dir(os.path.join(self.tmp.name, "data"))
        self.out = os.path.join(self.tmp.name, "resources.db")

    def build(self, out=None):
        writer.build(self.data, out or self.out)
        db = sqlite3.connect(out or self.out)
        self.addCleanup(db.close)
        return db


class DatabaseContentTest(BuildFixture):
    def test_every_configured_blob_is_stored_under_its_engine_name(self):
        db = self.build()
        names = {name for (name,) in db.execute("SELECT Name FROM BlobResource")}
        self.assertEqual(names, EXPECTED_BLOBS)
        data, = db.execute("SELECT Data FROM BlobResource WHERE Name = "
                           "'dictionaries\\ag_words\\right_join_dict.txt'").fetchone()
        self.assertEqual(data.decode("utf-8"), "# list\nи\n")

    def test_every_blob_has_its_crc32_beside_it(self):
        db = self.build()
        rows = db.execute("SELECT BlobResource.Name, Data, Checksum FROM BlobResource "
                          "LEFT JOIN BlobChecksum ON BlobChecksum.Name = BlobResource.Name").fetchall()
        self.assertEqual(len(rows), len(EXPECTED_BLOBS))
        for name, data, checksum in rows:
            self.assertEqual(checksum, zlib.crc32(data), name)

    def test_engine_statements_find_rows_through_an_index(self):
        db = self.build()
        for statement in ENGINE_STATEMENTS:
            with self.subTest(statement=statement):
                db.execute(statement).fetchall()
                plan = " ".join(row[-1] for row in db.execute("EXPLAIN QUERY PLAN " + statement))
                self.assertIn("USING PRIMARY KEY", plan)
        self.assertEqual(db.execute(ENGINE_STATEMENTS[2]).fetchall(), [(5,)])
        self.assertEqual(db.execute(ENGINE_STATEMENTS[7]).fetchall(), [(0,)])
        self.assertEqual(db.execute(ENGINE_STATEMENTS[6]).fetchall(), [(1,)])

    def test_voices_are_the_placeholder_until_a_real_file_exists(self):
        voice_bytes = b"HTS voice bytes"
        os.makedirs(os.path.join(self.data, "voices"))
        with open(os.path.join(self.data, "voices", "st_be_kalvent.htsvoice"), "wb") as stream:
            stream.write(voice_bytes)
        db = self.build()
        voices = dict(db.execute("SELECT Name, Data FROM BlobResource WHERE Name LIKE 'voices%'"))
        self.assertEqual(voices["voices\\st_be_kalvent.htsvoice"], voice_bytes)
        self.assertEqual(voices["voices\\st_ru_kalvent.htsvoice"], layout.PLACEHOLDER_VOICE)


class VoicesFolderTest(BuildFixture):
    """A folder of voices (the build's test voices) replaces data/voices."""

    def write_voices(self, names):
        folder = os.path.join(self.tmp.name, "test-voices")
        os.makedirs(folder, exist_ok=True)
        for name in names:
            with open(os.path.join(folder, name), "wb") as stream:
                stream.write(f"[GLOBAL] {name}".encode())
        return folder

    def test_voices_are_stored_under_their_blob_names(self):
        folder = self.write_voices(("st_ru_kalvent.htsvoice", "st_be_kalvent.htsvoice"))
        os.makedirs(os.path.join(self.data, "voices"))
        with open(os.path.join(self.data, "voices", "st_ru_kalvent.htsvoice"), "wb") as stream:
            stream.write(b"voice of the data folder")
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(build_resources.main(["--out", self.out, "--data", self.data,
                                                   "--voices", folder]), 0)
        db = sqlite3.connect(self.out)
        self.addCleanup(db.close)
        voices = dict(db.execute("SELECT Name, Data FROM BlobResource WHERE Name LIKE 'voices%'"))
        self.assertEqual(voices, {"voices\\st_ru_kalvent.htsvoice": b"[GLOBAL] st_ru_kalvent.htsvoice",
                                  "voices\\st_be_kalvent.htsvoice": b"[GLOBAL] st_be_kalvent.htsvoice"})

    def test_a_given_folder_must_hold_every_voice(self):
        folder = self.write_voices(("st_ru_kalvent.htsvoice",))
        with self.assertRaises(checks.DataError) as caught:
            writer.build(self.data, self.out, folder)
        self.assertIn("st_be_kalvent.htsvoice", str(caught.exception))
        self.assertFalse(os.path.exists(self.out))


class DeterminismTest(BuildFixture):
    def test_same_rows_give_identical_bytes_whatever_their_order(self):
        path = os.path.join(self.data, "stress_ru", "brenzik_stress_word.tsv")
        rows = [(f"слово{i}", 2) for i in range(50)] + [("молоко", 5), ("дом", 1)]
        random.Random(1).shuffle(rows)
        support.write_file(path, "Value\tStress\n" + "".join(f"{w}\t{s}\n" for w, s in rows))
        outputs = [os.path.join(self.tmp.name, name) for name in ("a.db", "b.db", "c.db")]
        self.build(outputs[0])
        self.build(outputs[1])
        tsv.write(path, ("Value", "Stress"), rows)
        self.build(outputs[2])
        contents = []
        for out in outputs:
            with open(out, "rb") as stream:
                contents.append(stream.read())
        self.assertEqual(contents[0], contents[1])
        self.assertEqual(contents[0], contents[2])


class DataErrorTest(BuildFixture):
    def test_bad_sources_are_refused_with_the_file_named(self):
        cases = (
            ("dictionaries/pronunciation/pronunciation_dict.txt", "a = b = c\n", "pronunciation_dict.txt:1"),
            ("dictionaries/stress_ru/user_isolated_word_dict.txt", "# ok\n+молоко\n", "user_isolated_word_dict.txt:2"),
            ("dictionaries/yo_words/user_dict.txt", "елка\n", "user_dict.txt:1"),
            ("dictionaries/morphology/word_forms_dict.xml", "<root><unit/></root>", "initForm"),
            ("stress_ru/brenzik_stress_word.tsv", "Value\tStress\nдом\t0\n", "not on a vowel"),
            ("stress_ru/brenzik_stress_word.tsv", "Value\tStress\nдом\t1\nдом\t1\n", "twice"),
            ("stress_ru/brenzik_stress_word.tsv", "Word\tStress\nдом\t1\n", "header"),
            ("yo/yo_word.tsv", "Original\tReplacement\nелка\t1\n", "not an 'е'"),
            ("morphology/lemma.tsv", "value\tparadigms\nкниг\t1,2\n", "missing paradigm '2'"),
            ("morphology/paradigm.tsv", "paradigm_id\trules\n1\t[а,1,],[ы,1]\n", "is not [ending"),
            ("morphology/paradigm.tsv", "paradigm_id\trules\n1\t[а,7,]\n", "missing form 7"),
            ("morphology/paradigm.tsv", "paradigm_id\trules\n1\t[а,1,по]\n", "unknown prefix 'по'"),
        )
        for relative, text, message in cases:
            with self.subTest(file=relative):
                data = support.make_data_dir(tempfile.mkdtemp(dir=self.tmp.name))
                support.write_file(os.path.join(data, relative), text)
                with self.assertRaises(checks.DataError) as caught:
                    writer.build(data, self.out)
                self.assertIn(message, str(caught.exception))

    def test_missing_files_are_named(self):
        cases = (
            ({"skip_blobs": ("dictionaries\\ag_words\\left_join_dict.txt",)}, "left_join_dict.txt"),
            ({"skip_tables": ("YoWord",)}, "YoWord"),
            ({"skip_tables": ("ChangablePrefix",)}, "ChangablePrefix"),
        )
        for skips, message in cases:
            with self.subTest(message=message):
                data = support.make_data_dir(tempfile.mkdtemp(dir=self.tmp.name), **skips)
                with self.assertRaises(checks.DataError) as caught:
                    writer.build(data, self.out)
                self.assertIn(message, str(caught.exception))

    def test_a_failed_build_leaves_no_database(self):
        os.remove(os.path.join(self.data, "yo", "yo_word.tsv"))
        with contextlib.redirect_stderr(io.StringIO()) as errors:
            self.assertEqual(build_resources.main(["--out", self.out, "--data", self.data]), 1)
        self.assertIn("yo_word.tsv", errors.getvalue())
        self.assertFalse(os.path.exists(self.out))


class RepositoryDataTest(unittest.TestCase):
    """The committed data folder builds, and its tables answer as the engine expects."""

    def test_repository_data_builds(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "resources.db")
            counts = writer.build(support.REPO_DATA_DIR, out)
            self.assertEqual(counts["BlobResource"], len(EXPECTED_BLOBS))
            self.assertGreater(counts["BrenzikStressWord"], 150000)
            self.assertGreater(counts["YoWord"], 100000)
            db = sqlite3.connect(out)
            self.addCleanup(db.close)
            lookups = (
                ("SELECT Stress FROM BrenzikStressWord WHERE Value = 'молоко'", 5),
                ("SELECT Stress FROM BrenzikStressWord WHERE Value = 'абажур'", 4),
                ("SELECT Stress FROM BrenzikStressWord WHERE Value = 'шофер'", 3),
                ("SELECT Stress FROM BrenzikStressWord WHERE Value = 'через'", 1),
                ("SELECT Replacement FROM YoWord WHERE Original = 'елка'", 0),
                ("SELECT Replacement FROM YoWord WHERE Original = 'котенок'", 3),
            )
            for statement, expected in lookups:
                with self.subTest(statement=statement):
                    self.assertEqual(db.execute(statement).fetchone(), (expected,))
            self.assertIn(("книга", "noun", "instrumental", "plural", ""),
                          support.find_forms(db, "книгами"))
            self.assertIn(("идти", "verb", "", "singular", "past"), support.find_forms(db, "шёл"))
            for unsafe in ("все", "киев"):
                self.assertIsNone(db.execute("SELECT 1 FROM YoWord WHERE Original = ?",
                                             (unsafe,)).fetchone())


if __name__ == "__main__":
    unittest.main()
