"""The voice trainer: corpus reading, label texts, segment alignment,
questions, HSMM segmentation, tree clustering, features, a toy voice trained
on two utterances that hts_engine loads and speaks with, and the committed
voices.

data/belarusian.lab holds the labels our Belarusian pipeline makes for
"Дзеці пілі ваду ў лесе, дзядзька цёмны лічба." (with dzz, cc, w and dj)."""

import math
import os
import re
import tempfile
import unittest

import numpy as np

import support
from htsvoice import read_voice_file
from voicetrain import (corpus, dataset, evaluation, features, hsmm, labels, pipeline, questions, segments, speech_check,
                        statistics, tree)

SENTENCE = support.read_labels("sentence.lab")
BELARUSIAN = support.read_labels("belarusian.lab")
VOICES_DIR = os.path.join(support.VOICE_TOOLS_DIR, os.pardir, os.pardir, "data", "voices")


def _glob(pattern):
    """An hts wildcard pattern as a regular expression."""
    return re.compile("".join(".*" if c == "*" else "." if c == "?" else re.escape(c) for c in pattern) + r"\Z",
                      re.S)


class CorpusTest(unittest.TestCase):
    def test_prompts_and_phones(self):
        prompts = corpus.parse_prompts(['( ru_0001 "Он сказал \\"да\\"." )', "", '( ru_0002 "Вол+ос." )'])
        self.assertEqual(prompts, [("ru_0001", 'Он сказал "да".'), ("ru_0002", "Вол+ос.")])
        phones = corpus.parse_phones(["separator ;", "#", "0.3 125 pau", "0.45 125 a", "", "0.5 125 pau"])
        self.assertEqual([(p.name, p.start, p.end) for p in phones],
                         [("pau", 0.0, 0.3), ("a", 0.3, 0.45), ("pau", 0.45, 0.5)])

    def test_malformed_files_fail(self):
        for lines in (["0.3 125 pau"], ["#", "0.3 pau"], ["#", "0.3 125 pau", "0.2 125 a"]):
            with self.subTest(lines=lines), self.assertRaises(ValueError):
                corpus.parse_phones(lines)
        with self.assertRaises(ValueError):
            corpus.parse_prompts(["ru_0001 text"])

    def test_engine_text_marks_stress_as_the_front_end_does(self):
        cases = {
            "Вол+ос за ухо.": '<stress pos="3">волос</stress> за ухо.',
            "+Окна, глаз+а": '<stress pos="0">окна</stress>, <stress pos="4">глаза</stress>',
            "дом+а+": '<stress pos="3">дома</stress>',
            "слово+ & <b>": "слово &amp; &lt;b&gt;",
        }
        for prompt, expected in cases.items():
            with self.subTest(prompt=prompt):
                self.assertEqual(corpus.engine_text(prompt), expected)


class LabelTest(unittest.TestCase):
    def test_fields(self):
        for label in SENTENCE:
            fields = labels.parse_label(label)
            self.assertEqual(list(fields), list(labels.FIELDS))
            self.assertEqual("".join(fields[name] + separator for name, separator in labels.LAYOUT), label)
        fields = labels.parse_label(SENTENCE[1])
        self.assertEqual((fields["p3"], fields["b1"], fields["b16"], fields["e1"], fields["h3"], fields["j3"]),
                         ("m", "1", "aa", "content", "1", "2"))

    def test_not_a_label(self):
        with self.assertRaises(ValueError):
            labels.parse_label("x^pau-m+aa")


class SegmentTest(unittest.TestCase):
    @staticmethod
    def phones(*spans):
        return [corpus.Phone(name, start, end) for name, start, end in spans]

    def test_cases(self):
        # (our phonemes, recorded (name, start, end) in seconds, expected (start, end, trusted) frames)
        cases = [
            (["pau", "m", "aa", "pau"], [("pau", 0, 0.1), ("m", 0.1, 0.15), ("aa", 0.15, 0.3), ("pau", 0.3, 0.5)],
             [(0, 20, True), (20, 30, True), (30, 60, True), (60, 100, True)]),
            # a reduced vowel read otherwise keeps our label and the recorded time
            (["pau", "m", "ay", "pau"], [("pau", 0, 0.1), ("m", 0.1, 0.15), ("a", 0.15, 0.3), ("pau", 0.3, 0.5)],
             [(0, 20, True), (20, 30, True), (30, 60, True), (60, 100, True)]),
            # our pause the speaker did not make: no time, not trusted
            (["pau", "m", "pau", "aa", "pau"], [("pau", 0, 0.1), ("m", 0.1, 0.15), ("aa", 0.15, 0.3), ("pau", 0.3, 0.5)],
             [(0, 20, True), (20, 30, True), (30, 30, False), (30, 60, True), (60, 100, True)]),
            # two pauses of ours share one recorded pause
            (["pau", "a", "pau", "pau", "a", "pau"],
             [("pau", 0, 0.1), ("a", 0.1, 0.2), ("pau", 0.2, 0.4), ("a", 0.4, 0.5), ("pau", 0.5, 0.6)],
             [(0, 20, True), (20, 40, True), (40, 60, True), (60, 80, True), (80, 100, True), (100, 120, True)]),
            # a recorded pause we lack leaves its frames to nobody; a pause never stands for a sound
            (["pau", "m", "aa", "pau"], [("pau", 0, 0.1), ("m", 0.1, 0.15), ("pau", 0.15, 0.2), ("aa", 0.2, 0.3),
                                         ("pau", 0.3, 0.5)],
             [(0, 20, True), (20, 30, True), (40, 60, True), (60, 100, True)]),
        ]
        for ours, recorded, expected in cases:
            with self.subTest(ours=ours):
                found = segments.segment_labels(ours, self.phones(*recorded))
                self.assertEqual([(s.start, s.end, s.trusted) for s in found], expected)


class QuestionTest(unittest.TestCase):
    def test_patterns_ask_exactly_their_field(self):
        fields = [labels.parse_label(label) for label in SENTENCE]
        for language in ("ru", "be"):
            wrong = []
            for question in questions.question_set(language):
                patterns = [_glob(p) for p in questions.patterns(question)]
                wrong += [(question.name, label) for label, label_fields in zip(SENTENCE, fields)
                          if any(p.match(label) for p in patterns) != (label_fields[question.field] in question.values)]
            self.assertEqual(wrong, [], language)

    def test_belarusian_phonemes_stand_with_their_nearest_russian_sound(self):
        ru = {q.name: q for q in questions.question_set("ru")}
        be = {q.name: q for q in questions.question_set("be")}
        self.assertEqual(list(ru), list(be))
        for phoneme, nearest in questions.NEAREST_RUSSIAN.items():
            for name, question in be.items():
                if name.endswith("-" + phoneme):
                    continue
                with self.subTest(phoneme=phoneme, question=name):
                    self.assertEqual(phoneme in question.values, nearest in question.values)
        self.assertNotIn("dz", ru["C-z"].values)
        self.assertIn("dz", ru["C-Consonant"].values)
        self.assertEqual(be["C-Pause"].values, {"pau", "ssil"})


class HsmmTest(unittest.TestCase):
    def test_viterbi_finds_the_states(self):
        durations = [3, 1, 4, 2, 5]
        frames = np.concatenate([np.full(d, float(s)) for s, d in enumerate(durations)])
        scores = -5.0 * (frames[:, None] - np.arange(5)[None, :]) ** 2
        flat = hsmm.duration_log_probabilities([3.0] * 5, [100.0] * 5, len(frames))
        self.assertEqual(list(hsmm.viterbi_durations(scores, flat)), durations)
        # the duration model decides where the frames do not
        sharp = hsmm.duration_log_probabilities([1, 1, 1, 1, 6], [0.1] * 5, 10)
        self.assertEqual(list(hsmm.viterbi_durations(np.zeros((10, 5)), sharp)), [1, 1, 1, 1, 6])
        self.assertEqual(list(hsmm.viterbi_durations(np.zeros((5, 5)), flat)), [1] * 5)
        self.assertEqual(list(hsmm.uniform_durations(7)), [1, 1, 2, 1, 2])


class TreeTest(unittest.TestCase):
    def test_splits_where_the_data_differ_and_stops_by_description_length(self):
        fields = [labels.parse_label(label) for label in SENTENCE]
        table = tree.AnswerTable(questions.question_set("ru"), fields)
        vowel = np.array([f["p3"] in labels.VOWELS for f in fields])
        rng = np.random.default_rng(1)
        kind = statistics.Gaussian(2, 1e-4)

        def frames(means):
            """Rows of 50 frames per item, drawn around the item's mean."""
            return np.array([statistics.Gaussian.rows(mean + rng.standard_normal((50, 2))).sum(axis=0)
                             for mean in means])

        rows = frames(np.where(vowel[:, None], 3.0, -3.0))
        grown, leaves = tree.grow(table, rows, kind, tree.description_threshold(kind, rows[:, 0].sum(), 1.0), 10)
        self.assertEqual(table.questions[grown.question[0]].name, "C-Vowel")
        self.assertEqual(grown.leaf_count, 2)
        self.assertEqual(len(set(leaves[vowel])), 1)
        self.assertNotEqual(leaves[vowel][0], leaves[~vowel][0])
        np.testing.assert_array_equal(tree.assign(grown, table), leaves)
        flat = frames(np.zeros((len(fields), 2)))
        alone, _ = tree.grow(table, flat, kind, tree.description_threshold(kind, flat[:, 0].sum(), 1.0), 10)
        self.assertEqual(alone.leaf_count, 1)


class FeatureTest(unittest.TestCase):
    def test_buzz_gives_its_f0_and_power(self):
        rate = 16000
        period = rate // 125
        pulses = np.zeros(rate)
        pulses[::period] = math.sqrt(period) * 1000.0      # unit-power pulse train, gain 1000
        lf0 = features.log_f0(rate, pulses)
        middle = lf0[50:150]
        self.assertFalse(np.isnan(middle).any())
        self.assertAlmostEqual(float(np.exp(np.median(middle))), 125.0, delta=3.0)
        analysis = features.Analysis(48000, 240, 0.55, 34, 2048)
        mcep = features.mel_cepstrum(features.resample(rate, pulses, 48000), analysis, lf0)
        self.assertEqual(mcep.shape, (len(lf0), 35))
        # At 1 kHz the log magnitude is the pulse train's: its power 1000 ** 2
        # spread over the recording's band, a third of the 48 kHz band.
        omega, alpha = 2.0 * math.pi * 1000.0 / 48000.0, analysis.alpha
        beta = omega + 2.0 * math.atan(alpha * math.sin(omega) / (1.0 - alpha * math.cos(omega)))
        log_magnitude = np.median(mcep[50:150] @ np.cos(np.arange(35) * beta))
        self.assertAlmostEqual(float(log_magnitude), 0.5 * math.log(3.0 * 1000.0 ** 2), delta=0.3)

    def test_f0_across_the_speakers_range_without_octave_errors(self):
        # The corpus speaker's F0 spans about 78 to 225 Hz; a search range
        # narrower than that reads his peaks an octave low.
        rate = 16000
        for hz in (75.0, 110.0, 190.0, 225.0, 260.0):
            with self.subTest(f0=hz):
                times = np.arange(rate) / rate
                phase = 2.0 * math.pi * hz * times
                # A vowel-like tone: a few harmonics falling off with frequency.
                tone = sum(np.sin(k * phase) / k for k in range(1, 8)) * 3000.0
                lf0 = features.log_f0(rate, tone)
                middle = lf0[40:160]
                self.assertFalse(np.isnan(middle).any())
                self.assertAlmostEqual(float(np.exp(np.median(middle))), hz, delta=0.03 * hz)
                self.assertLess(float(np.max(np.abs(np.log2(np.exp(middle) / hz)))), 0.1)

    def test_feature_caches_change_with_the_f0_analysis(self):
        # The mel-cepstra are smoothed over the harmonic spacing: a new F0
        # setting must not reuse mel-cepstra cached under the old one.
        analysis = features.Analysis(48000, 240, 0.55, 34, 2048)
        settings = dataset.Settings("corpus", "veltra", "db", "work", (analysis,))
        low, high = features.F0_LOW, features.F0_HIGH
        try:
            folders = []
            for ceiling in (high, high + 50.0):
                features.F0_HIGH = ceiling
                folders.append((dataset._f0_folder(settings), dataset._mcep_folder(settings, analysis)))
        finally:
            features.F0_LOW, features.F0_HIGH = low, high
        self.assertNotEqual(folders[0][0], folders[1][0])
        self.assertNotEqual(folders[0][1], folders[1][1])


def _toy_utterances():
    """Two utterances of the sentence's labels with features made to measure:
    vowels voiced at 120 Hz and loud, consonants unvoiced and quieter, pauses
    near silence."""
    rng = np.random.default_rng(7)
    utterances = []
    for number in range(2):
        label_segments, mcep, lf0 = [], [], []
        for label in SENTENCE:
            phoneme = labels.parse_label(label)["p3"]
            frames = 30 if phoneme in labels.PAUSES else 12
            start = len(lf0)
            label_segments.append(segments.Segment(start, start + frames, True))
            if phoneme in labels.PAUSES:
                level, shape, pitch = 0.5, [0.0, 0.0], np.nan
            elif phoneme in labels.VOWELS:
                level, shape, pitch = 7.0, [1.2, 0.3], math.log(120.0)
            else:
                level, shape, pitch = 5.0, [-0.3, 0.1], np.nan
            values = np.zeros((frames, 35))
            values[:, 0] = level
            values[:, 1:3] = shape
            mcep.append(values + rng.standard_normal(values.shape) * 0.05)
            lf0 += [pitch] * frames
        lf0 = np.array(lf0)
        mcep = np.vstack(mcep).astype(np.float32)
        utterances.append(dataset.Utterance(f"toy_{number}", "", list(SENTENCE), label_segments, lf0,
                                            {48000: mcep, 44100: mcep}))
    return utterances


class ToyVoiceTest(unittest.TestCase):
    def test_trained_voices_load_and_speak(self):
        with tempfile.TemporaryDirectory() as folder:
            targets = [pipeline.VoiceTarget("ru", features.Analysis(48000, 240, 0.55, 34, 2048),
                                            os.path.join(folder, "ru.htsvoice")),
                       pipeline.VoiceTarget("be", features.Analysis(44100, 220, 0.53, 34, 2048),
                                            os.path.join(folder, "be.htsvoice"))]
            pipeline.build_voices(_toy_utterances(), targets, jobs=1, log=lambda text: None)
            for target in targets:
                with self.subTest(voice=target.language):
                    self.assertEqual(speech_check.problems(target.path, "sentence", SENTENCE), [])
                    samples, spans = speech_check.synthesise(target.path, SENTENCE)
                    loudness = {}
                    for label, first, end in spans:
                        kind = "pause" if labels.parse_label(label)["p3"] in labels.PAUSES else "speech"
                        loudness.setdefault(kind, []).append(np.sqrt(np.mean(samples[first:end] ** 2.0)))
                    self.assertLess(max(loudness["pause"]), min(loudness["speech"]))
            # Evaluated on its own training data, the voice reproduces it closely.
            scores = evaluation.evaluate(targets[0].path, _toy_utterances(), 48000, 34, 0.005)
            self.assertLess(scores.mcd_db, 3.0)
            self.assertLess(scores.f0_rmse_hz, 5.0)
            self.assertLess(scores.voicing_error_percent, 10.0)
            self.assertEqual(scores.phones, sum(labels.parse_label(l)["p3"] not in labels.PAUSES
                                                for l in SENTENCE) * 2)


class CommittedVoiceTest(unittest.TestCase):
    """The trained voices in data/voices: the rate and frame period the
    front-end assumes, and speech for every label of both languages."""

    VOICES = (("st_ru_kalvent.htsvoice", "48000", "240", "0.55"), ("st_be_kalvent.htsvoice", "44100", "220", "0.53"))

    def test_voices_load_and_speak_every_label(self):
        for name, rate, frame_period, alpha in self.VOICES:
            path = os.path.join(VOICES_DIR, name)
            with self.subTest(voice=name):
                with open(path, "rb") as stream:
                    header = read_voice_file(stream.read()).sections
                self.assertEqual((header["GLOBAL"]["SAMPLING_FREQUENCY"], header["GLOBAL"]["FRAME_PERIOD"],
                                  header["STREAM"]["OPTION[MCP]"]), (rate, frame_period, f"ALPHA={alpha}"))
                self.assertLessEqual(os.path.getsize(path), 10 * 1024 * 1024)
                for text, label_lines in (("sentence", SENTENCE), ("belarusian", BELARUSIAN)):
                    self.assertEqual(speech_check.problems(path, text, label_lines), [])


if __name__ == "__main__":
    unittest.main()
