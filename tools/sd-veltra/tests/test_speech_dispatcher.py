#!/usr/bin/python3
"""The Debian package's sd_veltra module in a private speech-dispatcher.

    test_speech_dispatcher.py --deb build/veltra_0.1.0_amd64.deb

The package is unpacked (dpkg -x) into a temporary folder, and a server of our
own (its own socket, configuration, log folder and an ALSA sink writing raw
files, no sound card) loads the module and configuration from there: what is
tested is what a user installs. The server is ended by its process id.
"""

import argparse
import glob
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

DEB = None
SERVER_START_SECONDS = 30
EVENT_SECONDS = 60


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class PrivateServer:
    """A speech-dispatcher of its own under one temporary folder."""

    def __init__(self, deb):
        self.folder = tempfile.mkdtemp(prefix="veltra-speechd-")
        w = self.folder
        package = self.package = os.path.join(w, "package")
        subprocess.run(["dpkg", "-x", deb, package], check=True)
        module = os.path.join(package, "usr/lib/speech-dispatcher-modules/sd_veltra")
        self.out = os.path.join(w, "out")
        self.log = os.path.join(w, "log")
        run = os.path.join(w, "run")
        home = os.path.join(w, "home")
        for folder in (self.out, self.log, run, home):
            os.makedirs(folder)
        os.chmod(run, 0o700)
        conf = os.path.join(w, "conf")
        # The package's configuration as it stands: the module finds the
        # package's database beside itself.
        os.makedirs(os.path.join(conf, "modules"))
        shutil.copy(os.path.join(package, "etc/speech-dispatcher/modules/veltra.conf"),
                    os.path.join(conf, "modules/veltra.conf"))
        write(os.path.join(conf, "speechd.conf"),
              'LogDir "%s"\nAudioOutputMethod "alsa"\nAddModule "veltra" "%s" "veltra.conf"\n'
              'DefaultModule veltra\nLanguageDefaultModule "ru" "veltra"\nLanguageDefaultModule "be" "veltra"\n'
              % (self.log, module))
        write(os.path.join(home, ".asoundrc"),
              'pcm.!default { type file; slave.pcm "null"; file "|cat >> %s/alsa-%%r-%%c-%%b.raw"; format "raw" }\n'
              % self.out)
        self.socket = os.path.join(run, "speechd.sock")
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=run, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        SPEECHD_ADDRESS="unix_socket:" + self.socket)
        self.env.pop("DISPLAY", None)
        self.process = subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-c", "unix_socket", "-S", self.socket, "-L",
             self.log, "-l", "3"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + SERVER_START_SECONDS
        while not os.path.exists(self.socket):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("speech-dispatcher did not start:\n" + self.logs())
            time.sleep(0.1)

    def logs(self):
        text = ""
        for path in glob.glob(os.path.join(self.log, "*")):
            with open(path, encoding="utf-8", errors="replace") as f:
                text += "----- %s\n%s" % (path, f.read()[-4000:])
        return text

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def spd_say(self, *arguments):
        return subprocess.run(["spd-say"] + list(arguments), env=self.env, capture_output=True, text=True,
                              timeout=EVENT_SECONDS)

    def sink(self):
        """The sink's files by name, with their sizes."""
        return {os.path.basename(p): os.path.getsize(p) for p in glob.glob(os.path.join(self.out, "*.raw"))}

    def sink_tail(self, name, size):
        """The samples written to a sink file after its first `size` bytes."""
        with open(os.path.join(self.out, name), "rb") as f:
            f.seek(size)
            data = f.read()
        return struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])


class EarlyEventKeeper:
    """The client's event handler, keeping the events of a message that come
    before the client knows the message's callback: its speak() registers the
    callback only once the server has answered, and the module may have begun
    speaking by then. They are handed on, in order, once it does."""

    def __init__(self, handler):
        self._handler = handler
        self._lock = threading.RLock()
        self._known = set()
        self._early = {}

    def __call__(self, msg_id, client_id, type, **kwargs):
        with self._lock:
            if msg_id in self._known:
                self._handler(msg_id, client_id, type, **kwargs)
            else:
                self._early.setdefault(msg_id, []).append((client_id, type, kwargs))

    def add_callback(self, msg_id, callback, event_types):
        with self._lock:
            self._handler.add_callback(msg_id, callback, event_types)
            self._known.add(msg_id)
            for client_id, type, kwargs in self._early.pop(msg_id, []):
                self._handler(msg_id, client_id, type, **kwargs)


class SpeechDispatcherTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PrivateServer(DEB)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def client(self):
        import speechd
        # Our server only: never one the client would start by itself.
        client = speechd.SSIPClient("veltra-test", address="unix_socket:" + self.server.socket, autospawn=False)
        self.addCleanup(client.close)
        keeper = EarlyEventKeeper(client._callback_handler)
        client._callback_handler = keeper
        client._conn.set_callback(keeper)
        client.set_output_module("veltra")
        return client

    def test_both_voices_are_listed(self):
        listed = self.server.spd_say("-o", "veltra", "-L")
        self.assertEqual(listed.returncode, 0, listed.stderr)
        names = [line.split()[:2] for line in listed.stdout.splitlines()]
        self.assertIn(["Veltra", "Russian"], names, listed.stdout)
        self.assertIn(["Veltra", "Belarussian"], names, listed.stdout)

    def test_the_packages_tools_find_its_database(self):
        wav = os.path.join(self.server.folder, "tool.wav")
        said = subprocess.run([os.path.join(self.server.package, "usr/bin/veltra-say"), "-o", wav, "Привет"],
                              capture_output=True, text=True, timeout=EVENT_SECONDS)
        self.assertEqual(said.returncode, 0, said.stderr)
        # More than a quarter of a second of 16-bit samples at 48 kHz.
        self.assertGreater(os.path.getsize(wav), 48000 // 2)

    def test_russian_and_belarusian_speak_at_48_khz(self):
        for language, text in (("ru", "Привет, мир! Как у вас дела?"), ("be", "Добры дзень! Як справы?")):
            before = self.server.sink()
            said = self.server.spd_say("-w", "-o", "veltra", "-l", language, text)
            self.assertEqual(said.returncode, 0, said.stderr)
            after = self.server.sink()
            # The file sink names its files by rate, channels and bits.
            name = "alsa-48000-1-16.raw"
            self.assertIn(name, after, "%s: %s\n%s" % (language, after, self.server.logs()))
            samples = self.server.sink_tail(name, before.get(name, 0))
            self.assertGreater(len(samples), 48000 // 2, language)
            self.assertGreater(max(abs(s) for s in samples), 1000, language)

    def test_ssml_marks_arrive_in_order_between_begin_and_end(self):
        import speechd
        client = self.client()
        client.set_language("ru")
        client.set_data_mode(speechd.DataMode.SSML)
        events = []
        done = threading.Event()

        def callback(kind, index_mark=None):
            events.append((kind, index_mark) if index_mark else kind)
            if kind in (speechd.CallbackType.END, speechd.CallbackType.CANCEL):
                done.set()

        client.speak('<speak>Раз <mark name="one"/>два <mark name="two"/>три.</speak>', callback=callback,
                     event_types=(speechd.CallbackType.BEGIN, speechd.CallbackType.END,
                                  speechd.CallbackType.CANCEL, speechd.CallbackType.INDEX_MARK))
        self.assertTrue(done.wait(EVENT_SECONDS), events)
        ours = [e for e in events if not (isinstance(e, tuple) and e[1].startswith("__spd"))]
        self.assertEqual(ours, [speechd.CallbackType.BEGIN, (speechd.CallbackType.INDEX_MARK, "one"),
                                (speechd.CallbackType.INDEX_MARK, "two"), speechd.CallbackType.END])

    def test_stop_during_a_long_text_cancels_it(self):
        import speechd
        client = self.client()
        client.set_language("ru")
        begun = threading.Event()
        done = threading.Event()
        events = []

        def callback(kind, index_mark=None):
            events.append(kind)
            if kind == speechd.CallbackType.BEGIN:
                begun.set()
            if kind in (speechd.CallbackType.END, speechd.CallbackType.CANCEL):
                done.set()

        text = " ".join("Мама мыла раму номер %d, а папа читал газету." % i for i in range(200))
        client.speak(text, callback=callback,
                     event_types=(speechd.CallbackType.BEGIN, speechd.CallbackType.END, speechd.CallbackType.CANCEL))
        self.assertTrue(begun.wait(EVENT_SECONDS), events)
        client.stop()
        self.assertTrue(done.wait(EVENT_SECONDS), events)
        self.assertEqual(events[-1], speechd.CallbackType.CANCEL)


def main():
    global DEB
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb", required=True)
    args, rest = parser.parse_known_args()
    DEB = os.path.abspath(args.deb)
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
