#!/usr/bin/python3
"""Latency of speech-dispatcher output modules: from the end of a SPEAK message
to the first 705 audio block, for a one-word message and a 40-word sentence,
each module driven through its protocol as the server drives it.

    module_latency.py [--runs N] NAME=MODULE:CONFIG [NAME=MODULE:CONFIG ...]

Every module is started once, initialised (server audio, Russian), warmed up
with one message, then each message is timed N times (the speech is stopped
after its first block). Prints one Markdown table row per module and message:
median, 10th and 90th percentile in milliseconds.
"""

import argparse
import os
import statistics
import subprocess
import time

ONE_WORD = "Привет."
# 40 words.
SENTENCE = ("Сегодня утром мы вышли из дома очень рано, потому что хотели успеть на первый поезд, "
            "который отправлялся в город в семь часов, но дорога оказалась длиннее, чем мы думали, "
            "и на станцию мы пришли только через час после его отхода.")


class Module:
    def __init__(self, program, config):
        self.process = subprocess.Popen([program, config], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        self.buffer = b""

    def send(self, text):
        self.process.stdin.write(text.encode("utf-8"))
        self.process.stdin.flush()

    def line(self):
        while b"\n" not in self.buffer:
            chunk = os.read(self.process.stdout.fileno(), 1 << 20)
            if not chunk:
                raise EOFError("the module ended")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line

    def wait_for(self, prefixes):
        while True:
            line = self.line()
            if line.startswith(prefixes):
                return line

    def start(self):
        self.send("INIT\n")
        if not self.wait_for((b"299 ", b"399 ")).startswith(b"299 "):
            raise RuntimeError("INIT failed")
        self.send("AUDIO\naudio_output_method=server\n.\n")
        self.wait_for((b"203 ",))
        self.send("SET\nlanguage=ru\nrate=0\npitch=0\nvolume=100\npunctuation_mode=none\nspelling_mode=off\n.\n")
        self.wait_for((b"203 OK SETTINGS RECEIVED",))

    def first_block_ms(self, text):
        """Milliseconds from the end of the message to the first audio block."""
        self.send("SPEAK\n")
        self.wait_for((b"202 ",))
        self.send("<speak>%s</speak>\n" % text)
        started = time.perf_counter()
        self.send(".\n")
        self.wait_for((b"705-",))
        elapsed = (time.perf_counter() - started) * 1000
        self.send("STOP\n")
        self.wait_for((b"702 ", b"703 "))
        return elapsed

    def quit(self):
        self.send("QUIT\n")
        self.process.wait(timeout=60)


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("modules", nargs="+", help="NAME=MODULE:CONFIG")
    args = parser.parse_args()
    print("| module | message | median, ms | 10th percentile | 90th percentile |")
    print("|---|---|---|---|---|")
    for entry in args.modules:
        name, paths = entry.split("=", 1)
        program, config = paths.split(":", 1)
        module = Module(program, config)
        module.start()
        module.first_block_ms(SENTENCE)
        for label, text in (("one word", ONE_WORD), ("40-word sentence", SENTENCE)):
            times = [module.first_block_ms(text) for _ in range(args.runs)]
            print("| %s | %s | %.1f | %.1f | %.1f |" % (name, label, statistics.median(times),
                                                         percentile(times, 0.1), percentile(times, 0.9)))
        module.quit()


if __name__ == "__main__":
    main()
