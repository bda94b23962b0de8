"""Checks that a voice speaks every label: hts_engine synthesises the labels
with the voice's own durations, every label that is not a pause must sound
(its samples' RMS at least SILENT_RMS), and the speech must not clip."""

import math
from dataclasses import dataclass

import numpy as np

from . import hts
from .labels import PAUSES, parse_label

# A phone quieter than this (16-bit units, about -66 dBFS) is taken for silence.
SILENT_RMS = 16.0
# Speech with more of its samples at full scale than this is distorted.
CLIPPED_FRACTION = 0.001
FULL_SCALE = 32767


@dataclass
class Problem:
    text: str
    issue: str


def synthesise(voice_path, label_lines):
    """(samples as int16, [(label, first sample, end sample)]) of labels
    synthesised with the voice's durations."""
    output = hts.run(voice_path, label_lines, outputs=("-or", "-od"))
    samples = np.frombuffer(output["-or"], dtype=np.int16)
    rate = hts.sampling_frequency(voice_path)
    spans = [(label, start * rate // hts.HTK_UNITS_PER_SECOND, end * rate // hts.HTK_UNITS_PER_SECOND)
             for start, end, label in hts.timed_labels(output["-od"])]
    return samples, spans


def problems(voice_path, text, label_lines):
    """What is wrong with the speech of one text's labels (empty: nothing)."""
    if not label_lines:
        return [Problem(text, "no labels")]
    try:
        samples, spans = synthesise(voice_path, label_lines)
    except hts.SynthesisFailure as error:
        return [Problem(text, str(error))]
    found = []
    clipped = float(np.mean(np.abs(samples.astype(np.int32)) >= FULL_SCALE)) if len(samples) else 0.0
    if clipped > CLIPPED_FRACTION:
        found.append(Problem(text, f"{100.0 * clipped:.2f} % of the samples clip"))
    if len(spans) != len(label_lines):
        found.append(Problem(text, f"{len(spans)} labels timed for {len(label_lines)} given"))
    for label, first, end in spans:
        if parse_label(label)["p3"] in PAUSES:
            continue
        part = samples[first:end].astype(np.float64)
        rms = math.sqrt(float(np.mean(part ** 2))) if len(part) else 0.0
        if not rms >= SILENT_RMS:
            found.append(Problem(text, f"silent phone (RMS {rms:.1f}) in {label}"))
    return found
