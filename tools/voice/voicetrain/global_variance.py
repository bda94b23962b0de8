"""Global variance: how much the mel-cepstrum and log F0 vary within an
utterance's speech, measured on the recordings.

hts_engine generates a trajectory whose variance over the frames outside
pauses approaches the mean of these variances, weighted by their precision
over the training utterances; pauses take no part (GV_OFF_CONTEXT).
"""

from dataclasses import dataclass

import numpy as np

from .labels import PAUSES, parse_label

OFF_CONTEXT = tuple(f"*-{pause}+*" for pause in PAUSES)
# Fewest speech frames (voiced frames for log F0) an utterance needs to count.
MIN_FRAMES = 20


@dataclass
class GlobalVariance:
    mean: np.ndarray
    precision: np.ndarray


def _speech_frames(utterance):
    frames = np.zeros(len(utterance.lf0), dtype=bool)
    for label, segment in zip(utterance.labels, utterance.segments):
        if parse_label(label)["p3"] not in PAUSES:
            frames[segment.start:segment.end] = True
    return frames


def _summary(variances):
    variances = np.array(variances)
    mean = variances.mean(axis=0)
    # The spread is kept off zero (one utterance, or data that do not vary).
    spread = np.maximum(np.var(variances, axis=0), 1e-6 * mean ** 2 + 1e-12)
    return GlobalVariance(mean, 1.0 / spread)


def measure(utterances, rate):
    """(mel-cepstrum GV, log F0 GV) over the utterances."""
    mcep, lf0 = [], []
    for utterance in utterances:
        speech = _speech_frames(utterance)
        if speech.sum() >= MIN_FRAMES:
            mcep.append(np.var(utterance.mcep[rate][speech].astype(np.float64), axis=0))
        voiced = utterance.lf0[speech & ~np.isnan(utterance.lf0)]
        if len(voiced) >= MIN_FRAMES:
            lf0.append([np.var(voiced)])
    return _summary(mcep), _summary(lf0)
