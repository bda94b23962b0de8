#!/usr/bin/python3
"""The sd_veltra output module driven through its protocol, as speech-dispatcher
drives it, without a server: every command and reply, the order of the events,
the 705 audio blocks, index marks at their places in the audio, STOP, PAUSE,
QUIT, and messages that are not what they should be.

    test_protocol.py --module build/bin/sd_veltra --database build/fixture-resources.db

The fixture database's test voices give every sound a fixed length wherever it
stands, so the audio before a mark is as long as the words before it spoken alone.
"""

import argparse
import fcntl
import os
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

MODULE = None
DATABASE = None

BLOCK_MS = 20
RATE = 48000
BLOCK_SAMPLES = RATE * BLOCK_MS // 1000
# The most audio a STOP may let through, in samples (100 ms).
STOP_SAMPLES = RATE // 10
F_SETPIPE_SZ = 1031
ESCAPE = 0x7D


class Audio:
    """One 705 block: its header values and its samples (16-bit little-endian bytes)."""

    def __init__(self, header, data):
        self.header = header
        self.data = data

    @property
    def samples(self):
        return len(self.data) // 2

    def peak(self):
        values = struct.unpack("<%dh" % self.samples, self.data)
        return max((abs(v) for v in values), default=0)


def unescape(data):
    out = bytearray()
    i = 0
    while i < len(data):
        if data[i] == ESCAPE:
            out.append(data[i + 1] ^ 0x20)
            i += 2
        else:
            out.append(data[i])
            i += 1
    return bytes(out)


class Module:
    """The module as a child process, with a reader of what it sends."""

    def __init__(self, test, config_text=None, small_pipe=False):
        self.folder = tempfile.TemporaryDirectory()
        self.config = os.path.join(self.folder.name, "veltra.conf")
        if config_text is None:
            config_text = 'VeltraDatabase "%s"\nVeltraBlockLength %d\n' % (DATABASE, BLOCK_MS)
        with open(self.config, "w", encoding="utf-8") as f:
            f.write(config_text)
        self.stderr = open(os.path.join(self.folder.name, "stderr.txt"), "w+b")
        env = dict(os.environ)
        # The engine object's own configuration folders stay empty.
        env["HOME"] = self.folder.name
        env["XDG_CONFIG_HOME"] = os.path.join(self.folder.name, "config")
        env["XDG_CONFIG_DIRS"] = os.path.join(self.folder.name, "xdg")
        self.process = subprocess.Popen([MODULE, self.config], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.stderr, env=env)
        if small_pipe:
            fcntl.fcntl(self.process.stdout.fileno(), F_SETPIPE_SZ, 4096)
        self.buffer = b""
        test.addCleanup(self.close)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=30)
        self.process.stdout.close()
        self.process.stdin.close()
        self.stderr.close()
        self.folder.cleanup()

    def log(self):
        self.stderr.seek(0)
        return self.stderr.read().decode("utf-8", "replace")

    def send(self, text):
        self.process.stdin.write(text.encode("utf-8") if isinstance(text, str) else text)
        self.process.stdin.flush()

    def unread_input(self):
        """Bytes the module has not taken from its standard input yet."""
        raw = fcntl.ioctl(self.process.stdin.fileno(), termios.FIONREAD, b"\0\0\0\0")
        return struct.unpack("i", raw)[0]

    def _line(self):
        while b"\n" not in self.buffer:
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                raise EOFError("the module ended; its messages:\n" + self.log())
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line

    def item(self):
        """The next reply or event line (text), or a whole audio block (Audio)."""
        line = self._line()
        if not line.startswith(b"705-"):
            return line.decode("utf-8")
        header = {}
        while not line.startswith(b"705-AUDIO"):
            key, value = line[4:].decode("ascii").split("=")
            header[key] = value
            line = self._line()
        assert line[9:10] == b"\0", "the data follows a NUL byte"
        data = unescape(line[10:])
        assert self._line() == b"705 AUDIO"
        return Audio(header, data)

    def line(self):
        item = self.item()
        assert isinstance(item, str), "a line, not audio"
        return item

    def lines(self, count):
        return [self.line() for _ in range(count)]

    def init(self):
        self.send("INIT\n")
        assert self.lines(2) == ["299-Veltra: Initialized successfully.", "299 OK LOADED SUCCESSFULLY"], self.log()
        self.send("AUDIO\naudio_output_method=server\n.\n")
        assert self.lines(2) == ["207 OK RECEIVING AUDIO SETTINGS", "203 OK AUDIO INITIALIZED"]
        return self

    def set(self, *settings):
        self.send("SET\n" + "".join(s + "\n" for s in settings) + ".\n")
        assert self.lines(2) == ["203 OK RECEIVING SETTINGS", "203 OK SETTINGS RECEIVED"]

    def message(self, command, body):
        """Sends a message (dot-stuffed) and reads the replies up to 200 OK SPEAKING."""
        self.send(command + "\n")
        assert self.line() == "202 OK RECEIVING MESSAGE"
        stuffed = "".join(("." + l if l.startswith(".") else l) + "\n" for l in body.split("\n"))
        self.send(stuffed + ".\n")
        assert self.line() == "200 OK SPEAKING"

    def until_end(self):
        """The events and audio blocks up to and including 702, 703 or 704."""
        items = []
        while True:
            item = self.item()
            items.append(item)
            if isinstance(item, str) and item[:3] in ("702", "703", "704"):
                return items

    def speak(self, body, command="SPEAK"):
        self.message(command, body)
        return self.until_end()


def audio_of(items):
    return b"".join(i.data for i in items if isinstance(i, Audio))


def events_of(items):
    return [i for i in items if isinstance(i, str)]


def ssml(text):
    return "<speak>" + text + "</speak>"


def long_text(sentences):
    return ssml(" ".join("Мама мыла раму номер %d, а папа читал газету." % i for i in range(sentences)))


class ProtocolTest(unittest.TestCase):
    def test_commands_and_replies(self):
        module = Module(self).init()
        module.send("LOGLEVEL\nlog_level=5\n.\n")
        self.assertEqual(module.lines(2), ["207 OK RECEIVING LOGLEVEL SETTINGS", "203 OK LOGLEVEL SET"])
        module.send("LIST VOICES\n")
        self.assertEqual(module.lines(3), ["200-Veltra Russian\tru\tnone", "200-Veltra Belarussian\tbe\tnone",
                                           "200 OK VOICE LIST SENT"])
        module.set("pitch=10", "pitch_range=0", "rate=2", "volume=100", "punctuation_mode=some",
                   "spelling_mode=off", "cap_let_recogn=none", "voice=female1", "language=ru-RU",
                   "synthesis_voice=NULL")
        # A setting the module cannot take is left as it was; the block is still received.
        module.set("rate=fast", "colour=blue")
        module.send("HELLO\n")
        self.assertEqual(module.line(), "300 ERR UNKNOWN COMMAND")
        module.send("DEBUG ON %s\n" % os.path.join(module.folder.name, "debug.log"))
        self.assertEqual(module.line(), "200 OK DEBUGGING ON")
        module.send("DEBUG OFF\n")
        self.assertEqual(module.line(), "200 OK DEBUGGING OFF")
        # STOP and PAUSE with nothing to stop have no reply.
        module.send("STOP\nPAUSE\nLIST VOICES\n")
        self.assertEqual(module.line(), "200-Veltra Russian\tru\tnone")
        module.lines(2)
        module.send("QUIT\n")
        self.assertEqual(module.line(), "210 OK QUIT")
        self.assertEqual(module.process.wait(timeout=30), 0)

    def test_init_fails_clearly_without_the_database(self):
        module = Module(self, 'VeltraDatabase "/nonexistent/resources.db"\n')
        module.send("SPEAK\n")
        self.assertEqual(module.line(), "301 ERR NOT INITIALIZED")
        module.send("INIT\n")
        first, last = module.lines(2)
        self.assertTrue(first.startswith("399-Veltra: the voices cannot be loaded from '/nonexistent/resources.db'"),
                        first)
        self.assertEqual(last, "399 ERR CANT INIT MODULE")
        module.send("QUIT\n")
        self.assertEqual(module.line(), "210 OK QUIT")

    def test_speech_events_in_order_and_audio_in_blocks(self):
        module = Module(self).init()
        # The first message comes before any SET: the default voice speaks it.
        for settings in ([], ["language=ru"], ["language=be"]):
            if settings:
                module.set(*settings)
            items = module.speak(ssml("Привет, мир! Как дела?"))
            self.assertEqual(items[0], "701 BEGIN")
            self.assertEqual(items[-1], "702 END")
            self.assertEqual(events_of(items), ["701 BEGIN", "702 END"])
            blocks = [i for i in items if isinstance(i, Audio)]
            self.assertGreater(len(blocks), 5)
            for block in blocks:
                self.assertEqual(block.header, {"bits": "16", "num_channels": "1", "sample_rate": "48000",
                                                "num_samples": str(block.samples), "big_endian": "0"})
                self.assertLessEqual(block.samples, BLOCK_SAMPLES)
            self.assertGreater(max(b.peak() for b in blocks), 1000)

    def test_audio_blocks_are_full_but_before_a_mark_and_at_the_end(self):
        # The voice writes its audio in small pieces; the module sends it on in
        # blocks of the configured length.
        module = Module(self).init()
        for language in ("ru", "be"):
            module.set("language=" + language)
            items = module.speak(ssml('мама мыла раму, папа <mark name="a"/>пил чай. дети спали.'))
            lengths = []
            for item in items:
                if isinstance(item, Audio):
                    lengths.append(item.samples)
                elif item.startswith("700-"):
                    lengths.append("mark")
            before_mark = lengths.index("mark") - 1
            self.assertGreater(len(lengths), 5, language)
            for i, length in enumerate(lengths[:-1]):
                if i != before_mark and length != "mark":
                    self.assertEqual(length, BLOCK_SAMPLES, (language, i))
            self.assertLessEqual(lengths[-1], BLOCK_SAMPLES, language)

    def test_voice_by_synthesis_voice_then_language_then_default(self):
        module = Module(self).init()
        text = ssml("мама")
        module.set("language=ru")
        russian = audio_of(module.speak(text))
        module.set("language=be")
        belarusian = audio_of(module.speak(text))
        self.assertNotEqual(russian, belarusian)
        cases = [(["language=RU-RU"], russian), (["language=ru-ru"], russian), (["language=c"], russian),
                 (["language=NULL"], russian), (["language=BE-by"], belarusian),
                 (["language=ru", "synthesis_voice=Veltra Belarussian"], belarusian),
                 (["language=be", "synthesis_voice=NULL"], belarusian)]
        for settings, expected in cases:
            module.set(*settings)
            self.assertEqual(audio_of(module.speak(text)), expected, settings)

    def test_rate_pitch_and_volume_reach_the_speech(self):
        module = Module(self).init()
        text = ssml("мама мыла раму")
        plain = audio_of(module.speak(text))
        module.set("rate=100")
        self.assertLess(len(audio_of(module.speak(text))), len(plain) * 3 // 4)
        module.set("rate=0", "pitch=60")
        higher = audio_of(module.speak(text))
        # As long, but for the quiet ends trimming takes off.
        self.assertLess(abs(len(higher) - len(plain)), len(plain) // 100)
        self.assertNotEqual(higher, plain)
        module.set("pitch=0", "volume=0")
        half = Audio({}, audio_of(module.speak(text)))
        self.assertLess(half.peak(), Audio({}, plain).peak() * 0.6)

    def test_marks_are_sent_after_the_audio_before_them(self):
        module = Module(self).init()
        before = {"a": "мама", "b": "мама мыла", "c": "мама мыла раму."}
        lengths = {name: len(audio_of(module.speak(ssml(text)))) // 2 for name, text in before.items()}
        items = module.speak(ssml('мама <mark name="a"/>мыла <mark name="b"/>раму.<mark name="c"/>'))
        marks = []
        sent = 0
        for item in items:
            if isinstance(item, Audio):
                sent += item.samples
            elif item.startswith("700-"):
                marks.append((item[4:], sent))
        self.assertEqual([name for name, _ in marks], ["a", "b", "c"])
        for name, samples in marks:
            self.assertLessEqual(abs(samples - lengths[name]), BLOCK_SAMPLES, name)
        # Each mark's name line is followed by the end of the event.
        for i, item in enumerate(items):
            if isinstance(item, str) and item.startswith("700-"):
                self.assertEqual(items[i + 1], "700 INDEX MARK")
        self.assertEqual(items[-1], "702 END")

    def test_stop_ends_a_long_text_within_100_ms_of_audio(self):
        module = Module(self, small_pipe=True).init()
        module.message("SPEAK", long_text(60))
        self.assertEqual(module.line(), "701 BEGIN")
        first = module.item()
        self.assertIsInstance(first, Audio)
        module.send("STOP\n")
        # The output pipe holds one page: the module is blocked on it until
        # read. Once it has taken the STOP, what it still sends is what was
        # in the pipe, the block it was writing and what it sends after.
        while module.unread_input():
            time.sleep(0.01)
        time.sleep(0.2)
        items = module.until_end()
        self.assertEqual(items[-1], "703 STOP")
        after = len(audio_of(items)) // 2
        self.assertLessEqual(after, STOP_SAMPLES)
        # It keeps serving, and the next message speaks whole.
        self.assertEqual(module.speak(ssml("Привет."))[-1], "702 END")

    def test_pause_stops_at_the_next_mark(self):
        module = Module(self, small_pipe=True).init()
        text = long_text(30).replace(", а", ', <mark name="m"/>а')
        module.message("SPEAK", text)
        self.assertEqual(module.line(), "701 BEGIN")
        self.assertIsInstance(module.item(), Audio)
        module.send("PAUSE\n")
        items = module.until_end()
        self.assertEqual(items[-1], "704 PAUSE")
        self.assertEqual(items[-3:-1], ["700-m", "700 INDEX MARK"])

    def test_a_new_message_stops_the_one_under_way(self):
        module = Module(self).init()
        module.message("SPEAK", long_text(30))
        self.assertEqual(module.line(), "701 BEGIN")
        module.send("SPEAK\n")
        items = []
        while True:
            item = module.item()
            items.append(item)
            if item == "202 OK RECEIVING MESSAGE":
                break
        module.send(ssml("Привет.") + "\n.\n")
        rest = []
        while True:
            item = module.item()
            if item == "200 OK SPEAKING":
                break
            rest.append(item)
        self.assertEqual(events_of(rest)[-1:], ["703 STOP"])
        self.assertEqual(module.until_end()[-1], "702 END")

    def test_quit_while_speaking(self):
        module = Module(self).init()
        module.message("SPEAK", long_text(30))
        self.assertEqual(module.line(), "701 BEGIN")
        module.send("QUIT\n")
        items = module.until_end()
        self.assertEqual(items[-1], "703 STOP")
        self.assertEqual(module.line(), "210 OK QUIT")
        self.assertEqual(module.process.wait(timeout=30), 0)

    def test_char_key_and_sound_icon(self):
        module = Module(self).init()
        for command, body in (("CHAR", "а"), ("CHAR", "space"), ("KEY", "shift_a"), ("KEY", "kp-enter"),
                              ("KEY", "control_alt_delete"), ("KEY", "_")):
            items = module.speak(body, command)
            self.assertEqual(events_of(items), ["701 BEGIN", "702 END"], body)
            self.assertGreater(len(audio_of(items)), 4800, body)
        # A letter and its name alone: the letter is spelled.
        self.assertEqual(audio_of(module.speak("б", "CHAR")), audio_of(module.speak(ssml("бэ"))))
        self.assertEqual(module.speak("message", "SOUND_ICON"),
                         ["701 BEGIN", "706-message", "706 SOUND ICON", "702 END"])

    def test_spelling_mode_spells(self):
        module = Module(self).init()
        word = audio_of(module.speak(ssml("мама")))
        module.set("spelling_mode=on")
        spelled = audio_of(module.speak(ssml("мама")))
        self.assertGreater(len(spelled), len(word) * 3 // 2)

    def test_messages_that_are_not_what_they_should_be(self):
        module = Module(self).init()
        cases = [
            ssml("Привет <emphasis>мир"),
            ssml("а &nbsp; б &unknown; в"),
            b"<speak>\xd0\x9f\xd1\x80\xff\xfe\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xc0\x80</speak>",
            "<speak>мама",
            ssml("<mark/><break time='x'/><say-as>мама</say-as>"),
            ssml(""),
            "",
        ]
        for body in cases:
            if isinstance(body, bytes):
                module.send("SPEAK\n")
                self.assertEqual(module.line(), "202 OK RECEIVING MESSAGE")
                module.send(body + b"\n.\n")
                self.assertEqual(module.line(), "200 OK SPEAKING")
                items = module.until_end()
            else:
                items = module.speak(body)
            self.assertEqual(items[0], "701 BEGIN", body)
            self.assertIn(items[-1], ("702 END",), body)
        # 100 KB of text: it speaks, and stops when told.
        huge = ssml("Раз два три четыре пять, вышел зайчик погулять. " * 1300)
        self.assertGreater(len(huge.encode("utf-8")), 100000)
        module.message("SPEAK", huge)
        self.assertEqual(module.line(), "701 BEGIN")
        self.assertIsInstance(module.item(), Audio)
        module.send("STOP\n")
        self.assertEqual(module.until_end()[-1], "703 STOP")
        # Still serving.
        module.send("LIST VOICES\n")
        self.assertEqual(module.lines(3)[-1], "200 OK VOICE LIST SENT")
        self.assertEqual(module.speak(ssml("Привет."))[-1], "702 END")

    def test_the_end_of_the_input_ends_the_module(self):
        module = Module(self).init()
        module.message("SPEAK", long_text(30))
        module.process.stdin.close()
        self.assertEqual(module.process.wait(timeout=60), 0)


def main():
    global MODULE, DATABASE
    parser = argparse.ArgumentParser()
    parser.add_argument("--module", required=True)
    parser.add_argument("--database", required=True)
    args, rest = parser.parse_known_args()
    MODULE, DATABASE = os.path.abspath(args.module), os.path.abspath(args.database)
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
