"""The training material of the voices: for each utterance our labels, their
segments in the recording, log F0 and the mel-cepstra at each voice's rate.

Features are cached under the work folder, in folders named after the
analysis settings, so a changed setting is computed afresh; labels are made
anew on every run, because they follow the engine's current pipeline.
"""

import json
import multiprocessing
import os
from dataclasses import dataclass
from typing import List, Tuple

import numpy as np

from . import corpus, features, hsmm, labels, segments

# Every HELD_OUT_EVERY-th utterance (from HELD_OUT_FIRST) is held out for
# evaluation: 31 of the 620, 5 %.
HELD_OUT_EVERY = 20
HELD_OUT_FIRST = 10


@dataclass
class Utterance:
    id: str
    text: str
    labels: List[str]
    segments: List[segments.Segment]
    lf0: np.ndarray
    # {sampling frequency: mel-cepstra (frames x order + 1)}
    mcep: dict


@dataclass(frozen=True)
class Settings:
    corpus_root: str
    veltra: str
    database: str
    work_dir: str
    analyses: Tuple[features.Analysis, ...]
    jobs: int = 2


def held_out(index):
    return index % HELD_OUT_EVERY == HELD_OUT_FIRST


def _f0_name():
    return f"rapt-{features.F0_LOW:g}-{features.F0_HIGH:g}"


def _f0_folder(settings):
    return os.path.join(settings.work_dir, f"lf0-{_f0_name()}")


def _mcep_folder(settings, analysis):
    """The mel-cepstra are smoothed over the harmonic spacing, so they
    depend on the F0 analysis too."""
    return os.path.join(settings.work_dir,
                        f"mcep-{analysis.sampling_frequency}-a{analysis.alpha}-m{analysis.order}"
                        f"-fft{analysis.fft_length}-floor{features.NOISE_FLOOR:g}-f0{_f0_name()}")


def _save(path, values):
    """Writes a cache file whole or not at all, so that an interrupted run
    leaves no truncated file behind."""
    partial = path + ".partial.npy"
    np.save(partial, values)
    os.replace(partial, path)


def _features_of(job):
    """Computes and caches the features of one recording (a pool task)."""
    settings, utterance_id, wav = job
    lf0_path = os.path.join(_f0_folder(settings), utterance_id + ".npy")
    rate, samples = None, None
    if os.path.exists(lf0_path):
        lf0 = np.load(lf0_path)
    else:
        rate, samples = features.read_recording(wav)
        lf0 = features.log_f0(rate, samples)
        _save(lf0_path, lf0)
    for analysis in settings.analyses:
        path = os.path.join(_mcep_folder(settings, analysis), utterance_id + ".npy")
        if os.path.exists(path):
            continue
        if samples is None:
            rate, samples = features.read_recording(wav)
        resampled = features.resample(rate, samples, analysis.sampling_frequency)
        _save(path, features.mel_cepstrum(resampled, analysis, lf0))
    return utterance_id


def _labels_of(job):
    settings, text = job
    return labels.run_labels(settings.veltra, settings.database, corpus.engine_text(text))


def load(settings, log=print):
    """Every utterance of the corpus with its labels, segments and features."""
    items = corpus.read_corpus(corpus.find_voice_dir(settings.corpus_root))
    os.makedirs(_f0_folder(settings), exist_ok=True)
    for analysis in settings.analyses:
        os.makedirs(_mcep_folder(settings, analysis), exist_ok=True)
    with multiprocessing.Pool(settings.jobs) as pool:
        log(f"labels of {len(items)} utterances from {settings.veltra}")
        all_labels = pool.map(_labels_of, [(settings, item.text) for item in items], chunksize=8)
        log("features (cached under the work folder)")
        pool.map(_features_of, [(settings, item.id, item.wav) for item in items], chunksize=4)
    with open(os.path.join(settings.work_dir, "labels.json"), "w", encoding="utf-8") as stream:
        json.dump({item.id: item_labels for item, item_labels in zip(items, all_labels)}, stream,
                  ensure_ascii=False, indent=0)
    utterances = []
    for item, item_labels in zip(items, all_labels):
        lf0 = np.load(os.path.join(_f0_folder(settings), item.id + ".npy"))
        mcep = {analysis.sampling_frequency:
                np.load(os.path.join(_mcep_folder(settings, analysis), item.id + ".npy"))
                for analysis in settings.analyses}
        phonemes = [labels.parse_label(label)["p3"] for label in item_labels]
        label_segments = segments.segment_labels(phonemes, item.phones)
        frames = len(lf0)
        label_segments = [_within(segment, frames) for segment in label_segments]
        utterances.append(Utterance(item.id, item.text, item_labels, label_segments, lf0, mcep))
    return utterances


def _within(segment, frames):
    """A segment cut to the recording's frames; one cut shorter than a model
    can be is no longer trusted."""
    start, end = min(segment.start, frames), min(segment.end, frames)
    trusted = segment.trusted and end - start >= hsmm.STATES
    return segments.Segment(start, end, trusted)
