import tempfile
import unittest

import support
import veltra_runner


class DumpTest(unittest.TestCase):
    def test_phonemes_in_order_among_other_tokens(self):
        lines = ["PhraseStart\n", "Position\tvalue=0\n", "WordStart\tvalue=дом\n", "Phoneme\tvalue=d\n",
                 "SyllableStart\n", "Phoneme\tvalue=oo\n", "Phoneme\tvalue=m\n", "SyllableEnd\tcount=3\n",
                 "WordEnd\n"]
        self.assertEqual(veltra_runner.phonemes_from_dump(lines), ["d", "oo", "m"])

    def test_a_phoneme_token_without_its_value_is_refused(self):
        with self.assertRaisesRegex(ValueError, "without a value"):
            veltra_runner.phonemes_from_dump(["Phoneme\tcount=1\n"])


class RunTest(unittest.TestCase):
    def test_text_goes_through_standard_input_and_failures_are_raised(self):
        with tempfile.TemporaryDirectory() as folder:
            veltra = support.write_fake_veltra(folder, {"- Да.": ["pau", "d", "aa", "pau"], "а<б": None})
            database = folder + "/resources.db"
            self.assertEqual(veltra_runner.run_phonemes(veltra, database, "- Да."),
                             (["pau", "d", "aa", "pau"], []))
            with self.assertRaisesRegex(veltra_runner.EngineFailure, "exit status 1: .*no reading for Нет"):
                veltra_runner.run_phonemes(veltra, database, "Нет")
            with self.assertRaisesRegex(veltra_runner.EngineFailure, "could not read the text as markup"):
                veltra_runner.run_phonemes(veltra, database, "а<б")


if __name__ == "__main__":
    unittest.main()
