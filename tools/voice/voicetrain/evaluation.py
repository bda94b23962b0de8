"""Objective evaluation of a voice on held-out utterances, through hts_engine.

Acoustics are generated with the recorded phone durations imposed (labels
with times, `hts_engine -vp`) and compared frame by frame with the
recording's features, over the frames that a label took from the recording:
- mel-cepstral distortion, dB, over coefficients 1..24, on speech frames
  (not pauses);
- F0 RMSE, Hz, over speech frames voiced in both;
- voicing error, %, frames whose voicing differs: over all those frames
  (pauses included, the usual measure) and over speech frames alone.
Durations are generated from the duration models alone (plain labels) and
compared, phone by phone, with the recorded durations of trusted speech labels.
"""

import math
from dataclasses import dataclass

import numpy as np

from . import hts
from .labels import PAUSES, parse_label

MCD_COEFFICIENTS = range(1, 25)
# hts_engine gives a label of no recorded time (a pause the speaker did not
# make) its shortest length, one frame per state.
SHORTEST_FRAMES = 5
_UNVOICED_BELOW = -1e9


@dataclass
class Scores:
    mcd_db: float
    f0_rmse_hz: float
    voicing_error_percent: float
    voicing_error_speech_percent: float
    duration_rmse_ms: float
    frames: int
    phones: int


def timed_labels(utterance, frame_seconds):
    """(label lines with start and end times, recorded frame of every
    generated frame or -1, whether each generated frame is speech)."""
    lines, recorded, speech = [], [], []
    cursor = 0
    units = int(round(frame_seconds * hts.HTK_UNITS_PER_SECOND))
    for label, segment in zip(utterance.labels, utterance.segments):
        own = segment.frames >= SHORTEST_FRAMES
        frames = segment.frames if own else SHORTEST_FRAMES
        lines.append(f"{cursor * units} {(cursor + frames) * units} {label}")
        recorded += list(range(segment.start, segment.end)) if own else [-1] * frames
        speech += [own and parse_label(label)["p3"] not in PAUSES] * frames
        cursor += frames
    return lines, np.array(recorded), np.array(speech)


def _generated_durations(voice_path, labels, frame_seconds):
    """Frames hts_engine gives each label from its duration models."""
    output = hts.run(voice_path, labels, outputs=("-od",))["-od"]
    return [round((end - start) / hts.HTK_UNITS_PER_SECOND / frame_seconds)
            for start, end, _ in hts.timed_labels(output)]


def evaluate(voice_path, utterances, rate, order, frame_seconds):
    """Scores of a voice over held-out utterances (features at `rate`)."""
    distortion, f0_errors, duration_errors = [], [], []
    voicing = {"all": [0, 0], "speech": [0, 0]}     # [frames whose voicing differs, frames]
    for utterance in utterances:
        lines, recorded, speech = timed_labels(utterance, frame_seconds)
        generated = hts.run(voice_path, lines, "-vp", outputs=("-om", "-of"))
        mcep = np.frombuffer(generated["-om"], dtype=np.float32).reshape(-1, order + 1)
        lf0 = np.frombuffer(generated["-of"], dtype=np.float32)
        if len(mcep) != len(recorded) or len(lf0) != len(recorded):
            raise RuntimeError(f"{utterance.id}: {len(mcep)} frames generated for {len(recorded)} labelled")
        frames = np.flatnonzero(speech)
        natural = utterance.mcep[rate][recorded[frames]]
        difference = (natural[:, MCD_COEFFICIENTS.start:MCD_COEFFICIENTS.stop]
                      - mcep[frames, MCD_COEFFICIENTS.start:MCD_COEFFICIENTS.stop])
        distortion += list(10.0 / math.log(10.0) * np.sqrt(2.0 * np.sum(difference ** 2, axis=1)))
        natural_voiced = ~np.isnan(utterance.lf0[recorded[frames]])
        generated_voiced = lf0[frames] > _UNVOICED_BELOW
        both = natural_voiced & generated_voiced
        f0_errors += list(np.exp(utterance.lf0[recorded[frames]][both]) - np.exp(lf0[frames][both]))
        for kind, chosen in (("all", np.flatnonzero(recorded >= 0)), ("speech", frames)):
            mismatch = np.isnan(utterance.lf0[recorded[chosen]]) != (lf0[chosen] <= _UNVOICED_BELOW)
            voicing[kind][0] += int(np.sum(mismatch))
            voicing[kind][1] += len(chosen)
        predicted = _generated_durations(voice_path, utterance.labels, frame_seconds)
        for label, segment, frames_predicted in zip(utterance.labels, utterance.segments, predicted):
            if segment.trusted and parse_label(label)["p3"] not in PAUSES:
                duration_errors.append((frames_predicted - segment.frames) * frame_seconds * 1000.0)
    return Scores(float(np.mean(distortion)), float(np.sqrt(np.mean(np.square(f0_errors)))),
                  *(100.0 * voicing[kind][0] / max(voicing[kind][1], 1) for kind in ("all", "speech")),
                  float(np.sqrt(np.mean(np.square(duration_errors)))), len(distortion), len(duration_errors))
