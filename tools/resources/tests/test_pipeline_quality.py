import os
import re
import sqlite3
import tempfile
import unittest

import support
from measure import corpora, engine_run, pipeline_quality, stress

MISSING = ("[WRN][WordStressPlacement] The '{}' word is missing in stress dictionaries "
           "and stress can't be found by strict rules.")
NO_RULES = "[WRN][WordStressPlacement] There are no heuristics stress rules for '{}' word."


def dump(*lines):
    return [line + "\n" for line in lines]


class FakeEngine:
    """Answers each pipeline with a canned dump and log."""

    def __init__(self, outputs):
        self.outputs = outputs
        self.runs = []

    def run(self, text, pipeline):
        self.runs.append((text, pipeline))
        output = self.outputs[pipeline]
        lines, log = output(text) if callable(output) else output
        return engine_run.parse_dump(lines), log


class DumpTest(unittest.TestCase):
    def test_tokens_fields_and_escapes(self):
        tokens = engine_run.parse_dump(dump(
            "PhraseStart",
            "Text\tvalue=a\\tb\\\\c\\nd\tother=x=y",
        ))
        self.assertEqual(tokens, [
            engine_run.Token("PhraseStart", {}),
            engine_run.Token("Text", {"value": "a\tb\\c\nd", "other": "x=y"}),
        ])
        with self.assertRaises(engine_run.EngineFailure):
            engine_run.parse_dump(["Word\tvalue\n"])

    def test_word_tokens_take_the_last_position_and_unset_stress(self):
        tokens = engine_run.parse_dump(dump(
            "SyntagmaStart\tcontour=2",
            "Position\tvalue=0",
            "PhonemicWord\tvalue=в\tstress=*\tisAgPrimary=False",
            "Position\tvalue=2",
            "PhonemicWord\tvalue=дваццать\tstress=2\tisAgPrimary=True",
            "PhonemicWord\tvalue=пять\tstress=1\tisAgPrimary=True",
            "Word\tvalue=дом\tcase=Lower\tformsList=",
        ))
        self.assertEqual(engine_run.word_tokens(tokens), [
            engine_run.WordToken(0, "PhonemicWord", "в", None),
            engine_run.WordToken(2, "PhonemicWord", "дваццать", 2),
            engine_run.WordToken(2, "PhonemicWord", "пять", 1),
            engine_run.WordToken(2, "Word", "дом", None),
        ])

    def test_stress_warnings(self):
        log = [
            MISSING.format("мелихан"),
            MISSING.format("сям'я") + "\n",
            NO_RULES.format("сям'я"),
            "[WRN][FragmentRemoving] Not recognizible text fragment: -",
            "[INF][WordStressPlacement] The 'дом' word",
        ]
        self.assertEqual(engine_run.stress_warnings(log), ({"мелихан", "сям'я"}, {"сям'я"}))

    def test_error_lines(self):
        self.assertEqual(engine_run.error_lines(["[WRN][A] x", "[ERR][B] y", "    msg:  rt"]), ["[ERR][B] y"])


class TextTest(unittest.TestCase):
    def test_plain_text_blanks_markup_characters_and_unifies_line_ends(self):
        self.assertEqual(engine_run.plain_text("a < b & <c>"), "a   b    c ")
        self.assertEqual(engine_run.plain_text("один\r\nдва\rтри\n"), "один\nдва\nтри\n")

    def test_batches_keep_lines_whole_and_give_their_offsets(self):
        batches = list(engine_run.batches(["один.", "два.", "три.", "четыре."], limit=10))
        self.assertEqual(batches, [("один.\nдва.", [0, 6]), ("три.", [0]), ("четыре.", [0])])
        text, starts = batches[0]
        self.assertEqual([engine_run.line_of(starts, p) for p in (0, 5, 6, 9)], [0, 0, 1, 1])
        self.assertEqual(list(engine_run.batches(["длинная строка"], limit=3)), [("длинная строка", [0])])
        self.assertEqual(list(engine_run.batches([])), [])

    def test_origin_of_a_word_token(self):
        text = "Дом 25 hello, «ёж»"
        cases = ((0, pipeline_quality.TEXT), (4, pipeline_quality.NUMBER), (7, pipeline_quality.LATIN),
                 (14, pipeline_quality.OTHER), (15, pipeline_quality.TEXT), (None, pipeline_quality.OTHER),
                 (99, pipeline_quality.OTHER))
        for position, kind in cases:
            with self.subTest(position=position):
                self.assertEqual(pipeline_quality.origin(text, position), kind)

    def test_pipeline_names_from_the_enumeration_table(self):
        source = ('{"TextToPhrases", PL_TEXT_TO_PHRASES},\n'
                  '        {"TextToSpeech", PL_TEXT_TO_SPEECH},\n        {nullptr, PL_COUNT},')
        self.assertEqual(pipeline_quality.pipeline_names(source), ["TextToPhrases", "TextToSpeech"])


class StressSourceTest(unittest.TestCase):
    def test_source_of_each_kind_of_word(self):
        missing, no_rules = {"мелихан", "сябры"}, {"сябры"}
        cases = (
            ("ёлка", stress.YO),
            ("всё", stress.YO),
            ("в", stress.NO_VOWEL),
            ("дом", stress.SINGLE_VOWEL),
            ("молоко", stress.DICTIONARY),
            ("мелихан", stress.HEURISTICS),
            ("сябры", stress.DEFAULT),
        )
        for word, source in cases:
            with self.subTest(word=word):
                self.assertEqual(stress.stress_source(word, missing, no_rules), source)

    def test_vowels_are_counted_in_the_rewritten_word(self):
        self.assertEqual(stress.stressed_vowel("што", 2), 1)
        self.assertEqual(stress.stressed_vowel("красново", 2), 1)
        self.assertIsNone(stress.stressed_vowel("в", None))
        self.assertIsNone(stress.stressed_vowel("дом", 0))
        self.assertEqual(stress.marked("красного", 1), "кра+сного")
        self.assertEqual(stress.marked("в", None), "в")

    def test_words_before_and_after_stress_placement_are_paired(self):
        engine = FakeEngine({
            engine_run.BEFORE_STRESS: (dump(
                "Position\tvalue=0", "Word\tvalue=что\tcase=StartsWithCapital",
                "Position\tvalue=4", "Word\tvalue=мелихан\tcase=Lower",
                "Position\tvalue=12", "Word\tvalue=ёж\tcase=Lower",
                "Position\tvalue=15", "Word\tvalue=дом\tcase=Lower"), []),
            engine_run.WITH_STRESS: (dump(
                "Position\tvalue=0", "PhonemicWord\tvalue=што\tstress=2",
                "Position\tvalue=4", "PhonemicWord\tvalue=мелихан\tstress=3",
                "Position\tvalue=12", "PhonemicWord\tvalue=ёж\tstress=0",
                "Position\tvalue=15", "Word\tvalue=дом\tcase=Lower"), [MISSING.format("мелихан")]),
        })
        words = stress.stress_words(engine, "Что мелихан ёж дом")
        self.assertEqual(words, [
            stress.StressedWord(0, "что", "што", 2, 1, stress.SINGLE_VOWEL),
            stress.StressedWord(4, "мелихан", "мелихан", 3, 2, stress.HEURISTICS),
            stress.StressedWord(12, "ёж", "ёж", 0, 1, stress.YO),
            stress.StressedWord(15, "дом", "дом", None, None, stress.UNSTRESSED),
        ])

    def test_pipelines_that_disagree_on_the_words_fail(self):
        engine = FakeEngine({
            engine_run.BEFORE_STRESS: (dump("Position\tvalue=0", "Word\tvalue=кое-как"), []),
            engine_run.WITH_STRESS: (dump("Position\tvalue=0", "PhonemicWord\tvalue=кое\tstress=1",
                                          "Position\tvalue=4", "PhonemicWord\tvalue=как\tstress=1"), []),
        })
        with self.assertRaises(engine_run.EngineFailure):
            stress.stress_words(engine, "кое-как")


# Stands for veltra-say: answers by the pipeline named on its command line.
FAKE_SAY = """#!/usr/bin/python3
import sys
arguments = sys.argv[1:]
pipeline = arguments[arguments.index("--pipeline") + 1]
text = sys.stdin.read()
if pipeline == "Broken":
    print("[ERR][Base] Assertion failed. ", file=sys.stderr)
    print("veltra-say: rt", file=sys.stderr)
    sys.exit(1)
if pipeline == "Logged":
    print("[ERR][WordStressPlacement] Stress tag has not numeric value: x", file=sys.stderr)
if pipeline == "Markup":
    print("[WRN][TagExtraction] Failed to load input buffer to xml.", file=sys.stderr)
print("Position\tvalue=0")
print("Word\tvalue=" + arguments[arguments.index("--lang") + 1] + text.strip())
"""


class EngineRunTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.program = os.path.join(folder.name, "veltra-say")
        support.write_file(self.program, FAKE_SAY)
        os.chmod(self.program, 0o755)

    def test_run_passes_text_language_and_pipeline(self):
        tokens, log = engine_run.Engine(self.program, "db", "be").run("дом", "TextToPhrases")
        self.assertEqual(engine_run.word_tokens(tokens), [engine_run.WordToken(0, "Word", "beдом", None)])
        self.assertEqual(log, [])

    def test_failures_are_reported(self):
        engine = engine_run.Engine(self.program, "db")
        for pipeline in ("Broken", "Markup"):
            with self.subTest(pipeline=pipeline), self.assertRaises(engine_run.EngineFailure):
                engine.run("дом", pipeline)

    def test_every_pipeline_but_speech_in_both_languages(self):
        results = pipeline_quality.check_pipelines(
            self.program, "db", ["TextToPhrases", "Broken", "Logged", "TextToSpeech"])
        self.assertEqual([(language, name) for language, name, _ in results],
                         [(language, name) for language in ("ru", "be") for name in ("TextToPhrases", "Broken", "Logged")])
        problems = {name: problem for language, name, problem in results if language == "ru"}
        self.assertEqual(problems["TextToPhrases"], "")
        self.assertIn("exit status 1", problems["Broken"])
        self.assertEqual(problems["Logged"], "[ERR][WordStressPlacement] Stress tag has not numeric value: x")


class MeasurementTest(unittest.TestCase):
    def test_reference_words_are_skipped_measured_and_compared_by_vowel(self):
        reference = pipeline_quality.ReferenceStress({"ёж": 0, "дом": 1, "молоко": 5, "замок": 3})
        self.assertEqual(dict(reference.skipped), {"with ё": 1, "one vowel or none": 1})
        engine = FakeEngine({
            engine_run.BEFORE_STRESS: (dump(
                "Position\tvalue=0", "Word\tvalue=замок", "Position\tvalue=7", "Word\tvalue=молоко"), []),
            engine_run.WITH_STRESS: (dump(
                "Position\tvalue=0", "PhonemicWord\tvalue=замок\tstress=1",
                "Position\tvalue=7", "PhonemicWord\tvalue=малако\tstress=5"), []),
        })
        reference.run(engine)
        self.assertEqual(engine.runs[0][0], "замок.\nмолоко.")
        self.assertEqual(reference.split, [])
        self.assertEqual(reference.by_source(), {stress.DICTIONARY: (2, 1)})
        self.assertEqual(list(reference.wrong(stress.DICTIONARY)), ["замок"])

    def test_yo_restoration_of_the_two_lists(self):
        placed = {"елка": "ёлка", "береза": "берёза", "все": "всё", "лен": "лен", "семен": "семён",
                  "трехзвездный": "трёхзвездный"}

        def text_stage(text):
            lines, offset = [], 0
            for line in text.split("\n"):
                lines += [f"Position\tvalue={offset}", f"Word\tvalue={placed[line[:-1].lower()]}"]
                offset += len(line) + 1
            return dump(*lines), []

        safe = {"ёлка": "Ёлка", "берёза": "берёза", "лён": "лён", "семён": "Семён",
                "трёхзвёздный": "трёхзвёздный"}
        not_safe = {"всё": "всё", "лён": "лён"}
        yo = pipeline_quality.YoRestoration(FakeEngine({engine_run.TEXT_STAGE: text_stage}), safe, not_safe)
        self.assertEqual((yo.safe_total, sorted(yo.restored), yo.missed), (5, ["берёза", "семён", "ёлка"], ["лён"]))
        self.assertEqual(yo.other_yo, [("трёхзвёздный", "трёхзвездный")])
        self.assertEqual((yo.not_safe_total, yo.wrong), (2, [("все", "всё")]))

    def test_corpus_counts_sources_by_origin(self):
        corpus = pipeline_quality.CorpusStress()
        text = "Мелихан: 5 ok таки дом"
        corpus.add(text, [
            stress.StressedWord(0, "мелихан", "мелихан", 3, 2, stress.HEURISTICS),
            stress.StressedWord(9, "пять", "пять", 1, 1, stress.SINGLE_VOWEL),
            stress.StressedWord(11, "оу", "оу", 1, 2, stress.HEURISTICS),
            stress.StressedWord(11, "кей", "кей", 1, 1, stress.SINGLE_VOWEL),
            stress.StressedWord(14, "таки", "таки", 3, 2, stress.HEURISTICS),
            stress.StressedWord(19, "дом", "дом", 1, 1, stress.SINGLE_VOWEL),
        ])
        self.assertEqual(corpus.tokens(pipeline_quality.TEXT), 3)
        self.assertEqual(corpus.tokens(pipeline_quality.TEXT, stress.KNOWN), 1)
        self.assertEqual(corpus.tokens(pipeline_quality.LATIN, stress.KNOWN), 1)
        self.assertEqual(corpus.uncovered[pipeline_quality.LATIN], {"оу": 1})
        self.assertEqual(corpus.uncovered[pipeline_quality.TEXT], {"мелихан": 1, "таки": 1})
        self.assertEqual(corpus.uncovered_lower, {"таки": 1})
        self.assertEqual(corpus.frequency(), {"мелихан": 1, "таки": 1, "дом": 1})

    def test_fortunes_measured_in_halves_are_also_counted_whole(self):
        def words(kind, missing=()):
            def output(text):
                lines, log = [], []
                for match in re.finditer(r"\S+", text):
                    fields = "\tstress=1" if kind == "PhonemicWord" else "\tcase=Lower"
                    lines += [f"Position\tvalue={match.start()}", f"{kind}\tvalue={match.group()}{fields}"]
                    log += [MISSING.format(match.group())] if match.group() in missing else []
                return dump(*lines), log
            return output

        engine = FakeEngine({engine_run.BEFORE_STRESS: words("Word"),
                             engine_run.WITH_STRESS: words("PhonemicWord", {"мелихан", "таки"})})
        even, odd = pipeline_quality.FORTUNES_HALVES
        texts = {even: ["молоко мелихан", "дом"], odd: ["таки молоко"], "festvox-ru": ["таки"]}
        measured = pipeline_quality.measure_all(engine, texts, None)["corpora"]
        self.assertEqual(list(measured), [pipeline_quality.FORTUNES, even, odd, "festvox-ru"])
        whole = measured[pipeline_quality.FORTUNES]
        self.assertEqual((whole.tokens(pipeline_quality.TEXT), whole.tokens(pipeline_quality.TEXT, stress.KNOWN)),
                         (5, 3))
        self.assertEqual(whole.uncovered[pipeline_quality.TEXT], {"мелихан": 1, "таки": 1})
        self.assertEqual(whole.frequency(), {"молоко": 2, "мелихан": 1, "дом": 1, "таки": 1})
        self.assertEqual(measured[odd].uncovered_lower, {"таки": 1})
        self.assertEqual(measured[even].tokens(pipeline_quality.TEXT), 3)

        alone = pipeline_quality.measure_all(engine, {"festvox-ru": ["таки"]}, None)["corpora"]
        self.assertEqual(list(alone), ["festvox-ru"])

    def test_running_text_is_compared_where_the_reference_stresses_the_word(self):
        corpus = pipeline_quality.CorpusStress()
        corpus.readings.update({("замок", 1, stress.DICTIONARY): 3, ("замок", 2, stress.DICTIONARY): 1,
                                ("мелихан", 2, stress.HEURISTICS): 5, ("всё", 1, stress.YO): 2})
        reference = pipeline_quality.ReferenceStress({"замок": 3, "все": 2, "мелихан": 3})
        self.assertEqual(pipeline_quality.running_text_agreement(corpus, reference),
                         {stress.DICTIONARY: (4, 1), stress.HEURISTICS: (5, 5)})

    def test_database_without_the_stem_tables(self):
        with tempfile.TemporaryDirectory() as root:
            data = support.make_data_dir(os.path.join(root, "source"))
            database = pipeline_quality.build_without_old_stress(data, os.path.join(root, "variant"))
            db = sqlite3.connect(database)
            try:
                counts = {name: db.execute(f"SELECT COUNT(*) FROM {name}").fetchone()[0]
                          for name in ("OldStressBase", "OldStressEnding", "BrenzikStressWord")}
            finally:
                db.close()
            self.assertEqual(counts, {"OldStressBase": 0, "OldStressEnding": 0, "BrenzikStressWord": 2})
            with open(os.path.join(data, "old_stress", "old_stress_base.tsv"), encoding="utf-8") as stream:
                self.assertIn("книг", stream.read())


class CorporaTest(unittest.TestCase):
    def test_fortune_records(self):
        text = "Первая\nзапись.\n%\n\n%\r\nВторая.\n  -- Автор\n%\n"
        self.assertEqual(corpora.fortune_records(text), ["Первая\nзапись.", "Вторая.\n  -- Автор"])

    def test_fortune_folder_skips_indexes_and_links(self):
        with tempfile.TemporaryDirectory() as folder:
            support.write_file(os.path.join(folder, "b"), "Бэ.\n%\n")
            support.write_file(os.path.join(folder, "a"), "А.\n%\nАа.\n")
            support.write_file(os.path.join(folder, "a.dat"), "не текст")
            os.symlink("a", os.path.join(folder, "a.u8"))
            self.assertEqual(corpora.read_fortunes(folder), ["А.", "Аа.", "Бэ."])

    def test_alternate_halves(self):
        self.assertEqual(corpora.alternate_halves(["a", "b", "c", "d", "e"]), (["a", "c", "e"], ["b", "d"]))
        self.assertEqual(corpora.alternate_halves([]), ([], []))

    def test_festvox_prompts_lose_their_stress_marks(self):
        lines = ['( ru_0001 "Она завела, прядь вол+ос." )\n', "\n",
                 '( ru_0002 "\\"Глаз+а\\" м+оря" )\n']
        self.assertEqual(corpora.festvox_sentences(lines),
                         ["Она завела, прядь волос.", '"Глаза" моря'])
        with self.assertRaises(ValueError):
            corpora.festvox_sentences(["ru_0003 text\n"])

    def test_eyo_words(self):
        lines = ["Ёжин(|а)\n", "_киёв# город\n", "ёжина\n", "# comment\n"]
        self.assertEqual(corpora.eyo_words(lines), {"ёжин": "Ёжин", "ёжина": "Ёжина", "киёв": "киёв"})


if __name__ == "__main__":
    unittest.main()
