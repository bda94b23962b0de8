"""The test voices load in hts_engine and answer the engine's labels.

data/sentence.lab holds the labels the engine makes for "мама мыла раму, а
папа спал." with the fixture database (two syntagmas); data/pauses.lab the two
pause labels of a text without words. The voices are the build's files when
VELTRA_TEST_VOICES_DIR names their folder, otherwise freshly generated.
"""

import math
import os
import re
import tempfile
import unittest

import support
import make_test_voice
from htsvoice import read_voice_file, voice_bytes

# (file name, sampling frequency, frame period, all-pass constant)
VOICES = (
    ("st_ru_kalvent.htsvoice", 48000, 240, "0.55"),
    ("st_be_kalvent.htsvoice", 44100, 220, "0.53"),
)

# Our own reading of the label fields the voice's questions look at.
_FIELDS = re.compile(r"[^^]*\^[^-]*-(?P<p3>[^+]*)\+.*/B:(?P<b1>[^-]*)-.*/H:[^=]*=[^\u02c6]*\u02c6(?P<h3>[^=]*)=")


def expected_sound(label):
    fields = _FIELDS.match(label)
    if fields["p3"] in ("pau", "ssil"):
        return "pause"
    if fields["p3"] not in make_test_voice.VOWELS:
        return "consonant"
    return "stressed vowel" if fields["b1"] == "1" else "vowel"


def in_first_syntagma(label):
    return _FIELDS.match(label)["h3"] == "1"


class VoiceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = os.environ.get("VELTRA_TEST_VOICES_DIR")
        if not folder:
            cls.tmp = tempfile.TemporaryDirectory()
            folder = cls.tmp.name
            for name, rate, _, _ in VOICES:
                make_test_voice.main(["--sampling-frequency", str(rate), "--out", os.path.join(folder, name)])
        cls.paths = {name: os.path.join(folder, name) for name, *_ in VOICES}
        cls.sentence = support.read_labels("sentence.lab")

    @classmethod
    def tearDownClass(cls):
        if hasattr(cls, "tmp"):
            cls.tmp.cleanup()

    def synthesise(self, name, labels, *options):
        result = support.synthesise(self.paths[name], labels, *options)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return result

    def f0_at(self, result, index):
        """F0 (Hz) in the middle of the index-th label, None when unvoiced."""
        start = sum(sum(model.frames) for model in result.models[:index])
        value = result.lf0[start + sum(result.models[index].frames) // 2]
        return math.exp(value) if value > -1e9 else None


class VoiceFileTest(VoiceTest):
    def test_files_are_small_and_made_for_their_rate(self):
        for name, rate, period, alpha in VOICES:
            with self.subTest(voice=name):
                with open(self.paths[name], "rb") as stream:
                    data = stream.read()
                self.assertEqual(data, voice_bytes(make_test_voice.test_voice(rate)))
                self.assertLess(len(data), 8192)
                sections = read_voice_file(data).sections
                self.assertEqual(sections["GLOBAL"]["SAMPLING_FREQUENCY"], str(rate))
                self.assertEqual(sections["GLOBAL"]["FRAME_PERIOD"], str(period))
                self.assertEqual(sections["STREAM"]["OPTION[MCP]"], f"ALPHA={alpha}")


class SynthesisTest(VoiceTest):
    def test_engine_labels_give_audible_speech(self):
        for name, rate, period, _ in VOICES:
            with self.subTest(voice=name):
                result = self.synthesise(name, self.sentence)
                self.assertEqual([model.label for model in result.models], self.sentence)
                frames = sum(sum(model.frames) for model in result.models)
                self.assertEqual(len(result.samples), frames * period)
                self.assertEqual(len(result.lf0), frames)
                self.assertGreater(max(abs(x) for x in result.samples), 1000)

    def test_each_label_sounds_as_its_fields_ask(self):
        for name, *_ in VOICES:
            result = self.synthesise(name, self.sentence)
            for index, label in enumerate(self.sentence):
                sound = expected_sound(label)
                model = result.models[index]
                with self.subTest(voice=name, index=index, label=label[:20]):
                    self.assertEqual(tuple(model.frames), make_test_voice.FRAMES[sound])
                    self.assertEqual(model.voiced, [sound.endswith("vowel")] * make_test_voice.NUM_STATES)
                    f0 = self.f0_at(result, index)
                    if sound.endswith("vowel"):
                        self.assertAlmostEqual(f0, make_test_voice.F0[(sound, in_first_syntagma(label))],
                                               delta=0.5)
                    else:
                        self.assertIsNone(f0)
        sounds = {expected_sound(label) for label in self.sentence}
        self.assertEqual(sounds, set(make_test_voice.FRAMES))
        self.assertEqual({in_first_syntagma(label) for label in self.sentence}, {True, False})

    def test_pauses_are_near_silent(self):
        for name, *_ in VOICES:
            with self.subTest(voice=name):
                pauses = self.synthesise(name, support.read_labels("pauses.lab"))
                speech = self.synthesise(name, self.sentence)
                self.assertLess(pauses.rms(), 5.0)
                self.assertGreater(speech.rms(), 100 * pauses.rms())

    def test_only_the_modifier_circumflex_separates_h2_from_h3(self):
        index = next(i for i, label in enumerate(self.sentence)
                     if expected_sound(label) == "stressed vowel" and in_first_syntagma(label))
        ascii_circumflex = self.sentence[index].replace("\u02c6", "^")
        for name, *_ in VOICES:
            with self.subTest(voice=name):
                right = self.synthesise(name, self.sentence[index - 1:index + 2])
                wrong = self.synthesise(name, [self.sentence[index - 1], ascii_circumflex,
                                               self.sentence[index + 1]])
                self.assertAlmostEqual(self.f0_at(right, 1), 140.0, delta=0.5)
                self.assertAlmostEqual(self.f0_at(wrong, 1), 125.0, delta=0.5)

    def test_speed_and_half_tones_act_on_the_voice(self):
        name = VOICES[0][0]
        normal = self.synthesise(name, self.sentence)
        fast = self.synthesise(name, self.sentence, "-r", "2.0")
        octave_up = self.synthesise(name, self.sentence, "-fm", "12")
        self.assertAlmostEqual(len(fast.samples) / len(normal.samples), 0.5, delta=0.05)
        index = next(i for i, label in enumerate(self.sentence) if expected_sound(label) == "vowel")
        self.assertAlmostEqual(self.f0_at(octave_up, index) / self.f0_at(normal, index), 2.0, delta=0.01)


if __name__ == "__main__":
    unittest.main()
