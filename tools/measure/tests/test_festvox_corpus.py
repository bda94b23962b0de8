import os
import tempfile
import unittest

import support
import festvox_corpus as corpus


class PromptsTest(unittest.TestCase):
    def test_prompt_lines_with_escaped_quotes_and_blank_lines(self):
        lines = ['( ru_0001 "Она завела, прядь вол+ос." )\n', "\n",
                 '(ru_0002  "Он сказал: \\"Да\\"." )\n']
        self.assertEqual(corpus.parse_prompts(lines), [
            ("ru_0001", "Она завела, прядь вол+ос."),
            ("ru_0002", 'Он сказал: "Да".'),
        ])

    def test_a_line_that_is_not_a_prompt_is_refused_with_its_number(self):
        for line in ('ru_0003 "текст"', '( ru_0003 "текст )', "( ru_0003 )"):
            with self.subTest(line=line):
                with self.assertRaisesRegex(ValueError, "line 2"):
                    corpus.parse_prompts(['( ru_0001 "а" )\n', line + "\n"])


class LabelsTest(unittest.TestCase):
    def test_phones_after_the_header_and_without_silences(self):
        lines = ["signal ru_0001\n", "nfields 1\n", "#\n", "0.342 125 pau\n", "0.392 125 k\n", "\n",
                 "0.422 125 ay\n", "0.5 125 sil\n", "0.6 125 H#\n", "0.7 125 rr ; comment\n", "0.8 125 pau\n"]
        phones = corpus.parse_label_phones(lines)
        self.assertEqual(phones, ["pau", "k", "ay", "sil", "H#", "rr", "pau"])
        self.assertEqual(corpus.without_silences(phones), ["k", "ay", "rr"])

    def test_malformed_label_files_are_refused(self):
        for lines, message in ((["0.342 125 pau\n"], "header"), (["#\n", "0.342 125\n"], "without a phone")):
            with self.subTest(lines=lines):
                with self.assertRaisesRegex(ValueError, message):
                    corpus.parse_label_phones(lines)

    def test_voice_folder_found_inside_an_unpacked_package(self):
        with tempfile.TemporaryDirectory() as root:
            voice = os.path.join(root, "usr", "share", "voices", "msu")
            support.write_file(os.path.join(voice, "etc", "txt.done.data"), '( ru_0001 "Дом." )\n')
            support.write_file(os.path.join(voice, "lab", "ru_0001.lab"), "#\n0.1 125 d\n0.2 125 oo\n")
            self.assertEqual(corpus.find_voice_dir(root), voice)
            self.assertEqual(corpus.read_prompts(voice), [("ru_0001", "Дом.")])
            self.assertEqual(corpus.read_label_phones(voice, "ru_0001"), ["d", "oo"])
            self.assertIsNone(corpus.read_label_phones(voice, "ru_0002"))
            with self.assertRaises(FileNotFoundError):
                corpus.find_voice_dir(os.path.join(root, "usr", "share", "voices", "msu", "lab"))


class EngineTextTest(unittest.TestCase):
    CASES = (
        # prompt, plain text, marked text
        ("прядь вол+ос за ухо.", "прядь волос за ухо.", 'прядь <stress pos="3">волос</stress> за ухо.'),
        ("+Окна домов", "Окна домов", '<stress pos="0">Окна</stress> домов'),
        # The engine cuts words at a hyphen: the element holds the marked part only.
        ("кое-к+ак", "кое-как", 'кое-<stress pos="1">как</stress>'),
        # One position per element: the first of two marks.
        ("сквозь х+а+ос,", "сквозь хаос,", 'сквозь <stress pos="1">хаос</stress>,'),
        # A mark before no letter says nothing.
        ("дом+ и +", "дом и ", "дом и "),
        # Markup characters of the text stay text.
        ("а<б & в+ы", "а&lt;б &amp; вы", 'а&lt;б &amp; <stress pos="1">вы</stress>'),
        ("- Да, - сказал он.", "- Да, - сказал он.", "- Да, - сказал он."),
    )

    def test_plain_and_marked_texts(self):
        for prompt, plain, marked in self.CASES:
            with self.subTest(prompt=prompt):
                self.assertEqual(corpus.plain_text(prompt), plain)
                self.assertEqual(corpus.marked_text(prompt), marked)


if __name__ == "__main__":
    unittest.main()
