import os
import tempfile
import unittest

import support  # noqa: F401  (import path)
from resourcedb import tsv


class TsvTest(unittest.TestCase):
    def test_round_trip_sorted_with_comments_and_hash_values(self):
        rows = [("б", "2"), ("#", "1"), ("а", "3")]
        with tempfile.TemporaryDirectory() as tmp:
            for name in ("t.tsv", "t.tsv.gz"):
                with self.subTest(name=name):
                    path = os.path.join(tmp, name)
                    tsv.write(path, ("value", "n"), rows, comments=("made by a test",))
                    self.assertEqual(tsv.read(path), (["value", "n"], [["#", "1"], ["а", "3"], ["б", "2"]]))
                    with open(path, "rb") as stream:
                        first = stream.read()
                    tsv.write(path, ("value", "n"), reversed(rows), comments=("made by a test",))
                    with open(path, "rb") as stream:
                        self.assertEqual(stream.read(), first)
            self.assertEqual(tsv.find(os.path.join(tmp, "t.tsv")), os.path.join(tmp, "t.tsv"))
            self.assertIsNone(tsv.find(os.path.join(tmp, "none.tsv")))

    def test_malformed_files_are_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "t.tsv")
            for text, message in (("a\tb\nx\n", "1 columns"), ("# only a comment\n", "no header")):
                with self.subTest(text=text):
                    support.write_file(path, text)
                    with self.assertRaisesRegex(ValueError, message):
                        tsv.read(path)


if __name__ == "__main__":
    unittest.main()
