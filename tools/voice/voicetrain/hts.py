"""Running the hts_engine command, the synthesiser the engine links."""

import os
import subprocess
import tempfile

HTK_UNITS_PER_SECOND = 10_000_000


class SynthesisFailure(RuntimeError):
    """hts_engine ended with a non-zero status."""


def run(voice_path, label_lines, *options, outputs=()):
    """Runs `hts_engine -m voice [options] labels` writing the named outputs
    (e.g. "-or", "-od", "-om"); returns {output option: file bytes}."""
    with tempfile.TemporaryDirectory() as folder:
        label_path = os.path.join(folder, "in.lab")
        with open(label_path, "w", encoding="utf-8") as stream:
            stream.write("".join(line + "\n" for line in label_lines))
        paths = {option: os.path.join(folder, "out" + option) for option in outputs}
        command = ["hts_engine", "-m", voice_path, *options]
        for option, path in paths.items():
            command += [option, path]
        done = subprocess.run(command + [label_path], capture_output=True, text=True)
        if done.returncode != 0:
            raise SynthesisFailure(f"hts_engine failed ({done.returncode}): {done.stderr.strip()}")
        result = {}
        for option, path in paths.items():
            with open(path, "rb") as stream:
                result[option] = stream.read()
        return result


def timed_labels(output):
    """[(start, end, label)] of an "-od" output, times in HTK units (100 ns)."""
    spans = []
    for line in output.decode("utf-8").splitlines():
        start, end, label = line.split(maxsplit=2)
        spans.append((int(start), int(end), label))
    return spans


def sampling_frequency(voice_path):
    """The SAMPLING_FREQUENCY of a voice file's header."""
    with open(voice_path, "rb") as stream:
        for line in stream:
            if line.startswith(b"SAMPLING_FREQUENCY:"):
                return int(line.split(b":", 1)[1])
            if line.startswith(b"[DATA]"):
                break
    raise ValueError(f"{voice_path}: no SAMPLING_FREQUENCY")
