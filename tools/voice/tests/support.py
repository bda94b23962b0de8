"""Shared test setup: the import path of the voice tools and a run of the
hts_engine command with everything it can report about a synthesis."""

import array
import math
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

VOICE_TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
if VOICE_TOOLS_DIR not in sys.path:
    sys.path.insert(0, VOICE_TOOLS_DIR)


def read_labels(name):
    with open(os.path.join(DATA_DIR, name), encoding="utf-8") as stream:
        return stream.read().splitlines()


@dataclass
class Model:
    """What hts_engine chose for one label: per state the frames, whether log
    F0 is voiced, and which tree of the spectrum stream it searched."""
    label: str
    frames: list = field(default_factory=list)
    voiced: list = field(default_factory=list)
    spectrum_trees: list = field(default_factory=list)


@dataclass
class Synthesis:
    returncode: int
    stderr: str
    samples: array.array = None
    lf0: array.array = None
    models: list = None

    def rms(self, first=0, last=None):
        part = self.samples[first:last]
        return math.sqrt(sum(x * x for x in part) / len(part)) if part else 0.0


def _read_trace(text):
    """The per-label part of hts_engine's trace (after "[Generated sequence]")."""
    models, stream = [], None
    lines = text.split("[Generated sequence]", 1)[1].splitlines()
    for line in lines:
        key, _, value = (part.strip() for part in line.partition("->"))
        if key == "Name":
            models.append(Model(value))
        elif key.startswith("State["):
            stream = None
        elif key.startswith("Stream["):
            stream = int(key[len("Stream["):-1])
        elif key == "Length" and models:
            models[-1].frames.append(int(value.split("(")[0]))
        elif key == "MSD flag" and models:
            models[-1].voiced.append(value == "TRUE")
        elif key == "Tree index" and stream == 0:
            models[-1].spectrum_trees.append(int(value))
    return models


def synthesise(voice_path, labels, *options):
    """Run `hts_engine -m voice labels` and collect its audio, log F0 and trace."""
    with tempfile.TemporaryDirectory() as tmp:
        paths = {name: os.path.join(tmp, name) for name in ("labels.lab", "out.raw", "out.lf0", "trace")}
        with open(paths["labels.lab"], "w", encoding="utf-8") as stream:
            stream.write("".join(label + "\n" for label in labels))
        command = ["hts_engine", "-m", voice_path, "-or", paths["out.raw"], "-of", paths["out.lf0"],
                   "-ot", paths["trace"], *options, paths["labels.lab"]]
        done = subprocess.run(command, capture_output=True, text=True)
        result = Synthesis(done.returncode, done.stderr)
        if done.returncode == 0:
            result.samples = array.array("h")
            with open(paths["out.raw"], "rb") as stream:
                result.samples.frombytes(stream.read())
            result.lf0 = array.array("f")
            with open(paths["out.lf0"], "rb") as stream:
                result.lf0.frombytes(stream.read())
            with open(paths["trace"], encoding="utf-8") as stream:
                result.models = _read_trace(stream.read())
        return result
