import io
import os
import tempfile
import unittest

import support
import alignment
import phoneme_error_rate


class ToolTest(unittest.TestCase):
    """The whole tool on a two-sentence corpus, with a stand-in for veltra-say."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        voice = os.path.join(root, "festvox", "voice")
        support.write_file(os.path.join(voice, "etc", "txt.done.data"),
                           '( ru_0001 "М+ама." )\n( ru_0002 "Дом." )\n( ru_0003 "Кот." )\n')
        support.write_file(os.path.join(voice, "lab", "ru_0001.lab"),
                           "#\n0.1 125 pau\n0.2 125 m\n0.3 125 aa\n0.4 125 m\n0.5 125 ay\n0.6 125 pau\n")
        support.write_file(os.path.join(voice, "lab", "ru_0002.lab"), "#\n0.1 125 d\n0.2 125 oo\n0.3 125 m\n")
        self.veltra = support.write_fake_veltra(os.path.join(root, "build"), {
            "Мама.": ["pau", "m", "a", "m", "aa", "pau"],
            '<stress pos="1">Мама</stress>.': ["m", "aa", "m", "a"],
            "Дом.": ["d", "oo", "m", "pau"],
        })
        self.corpus = os.path.join(root, "festvox")

    def tearDown(self):
        self.folder.cleanup()

    def run_tool(self, *options):
        out = io.StringIO()
        status = phoneme_error_rate.main(["--corpus", self.corpus, "--veltra", self.veltra, *options], out)
        return status, out.getvalue()

    def test_both_modes_report_their_rates_errors_and_worst_sentence(self):
        status, report = self.run_tool("--jobs", "2")
        self.assertEqual(status, 0)
        plain, marked = report.split("== marked")
        self.assertIn("sentences measured: 2, engine failures: 0, without a label file: 1", plain)
        self.assertIn("reference phones: 7, ours: 7", plain)
        self.assertIn("substitutions: 2, deletions: 0, insertions: 0", plain)
        self.assertIn("PER: 28.57%  (2 errors / 7 reference phones)", plain)
        self.assertRegex(plain, r"1 +1 +50\.0% +substitution +aa → a\n")
        self.assertIn("ru_0001  PER 50.0%  (2 errors / 4 phones)\n    text: М+ама.\n"
                      "    ref : m aa m ay\n    ours: m a  m aa\n            ^    ^", plain)
        self.assertNotIn("ru_0002  PER", plain)
        self.assertIn("stress marks the engine rejected: 1", marked)
        self.assertIn("substitutions: 1, deletions: 0, insertions: 0", marked)
        self.assertIn("summary: plain PER 28.57%, marked PER 14.29%", report)

    def test_limit_and_an_engine_failure(self):
        status, report = self.run_tool("--mode", "plain", "--limit", "2")
        self.assertEqual(status, 0)
        self.assertIn("sentences measured: 2, engine failures: 0, without a label file: 0", report)
        self.assertNotIn("summary", report)
        os.remove(os.path.join(self.corpus, "voice", "lab", "ru_0002.lab"))
        support.write_file(os.path.join(self.corpus, "voice", "lab", "ru_0003.lab"), "#\n0.1 125 k\n")
        status, report = self.run_tool("--mode", "plain")
        self.assertEqual(status, 1)
        self.assertIn("sentences measured: 1, engine failures: 1, without a label file: 1", report)
        self.assertIn("failed ru_0003: exit status 1:", report)


class AlignedRowsTest(unittest.TestCase):
    def test_long_alignments_wrap_with_the_marks_under_the_errors(self):
        ref = ["aa", "b"] * 40
        ours = ["a", "b"] + ["aa", "b"] * 39 + ["j"]
        rows = phoneme_error_rate.aligned_rows(alignment.align(ref, ours))
        self.assertEqual(len(rows) % 3, 0)
        self.assertGreater(len(rows), 3)
        self.assertTrue(all(len(row) <= phoneme_error_rate.WRAP_WIDTH + 10 for row in rows))
        self.assertEqual(rows[0][:20], "    ref : aa b aa b ")
        self.assertEqual(rows[1][:20], "    ours: a  b aa b ")
        self.assertEqual(rows[2], "          ^")
        self.assertEqual(rows[-1].strip(), "^")


if __name__ == "__main__":
    unittest.main()
