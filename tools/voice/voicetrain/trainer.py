"""Training of the models of one voice from segmented utterances.

Items are the labels of the training utterances. An item is trusted when its
segment was taken from the recording phone for phone; only trusted items
train output distributions and durations, except that a pause of ours the
speaker did not make teaches the duration models the shortest pause (one
frame per state). Every label still serves as context of its neighbours,
and as an item of the trees it answers questions like any other.

Output distributions are trained in a normalised space (each mel-cepstral
coefficient and its dynamics scaled to zero mean and unit variance over the
training frames) and returned to the feature space when a voice is written.
"""

import multiprocessing
from dataclasses import dataclass
from typing import List

import numpy as np

from . import hsmm, statistics, tree
from .labels import PAUSES, parse_label

STATES = hsmm.STATES
# Variance floors: a fraction of the variance over all training data, and
# at least an absolute minimum (for data that hardly vary).
VARIANCE_FLOOR = 0.01
ABSOLUTE_FLOOR = 1e-8
# Fewest frames (output distributions) and phones (durations) per leaf.
MIN_FRAMES = 20
MIN_PHONES = 10


def delta(values):
    """Regression windows (-0.5, 0, 0.5) and (1, -2, 1) over frames, with the
    edge frames repeated."""
    padded = np.concatenate([values[:1], values, values[-1:]])
    return 0.5 * (padded[2:] - padded[:-2]), padded[:-2] - 2.0 * padded[1:-1] + padded[2:]


def mcep_observations(mcep):
    """Static, delta and delta-delta mel-cepstra per frame."""
    mcep = np.asarray(mcep, dtype=np.float64)
    first, second = delta(mcep)
    return np.concatenate([mcep, first, second], axis=1)


def lf0_observations(lf0):
    """(values, defined) per frame and window: log F0 and its dynamics, each
    defined only where every frame its window spans is voiced."""
    voiced = ~np.isnan(lf0)
    filled = np.where(voiced, lf0, 0.0)
    first, second = delta(filled[:, None])
    neighbours = np.concatenate([[False], voiced, [False]])
    spanned = neighbours[:-2] & voiced & neighbours[2:]
    values = np.stack([filled, first[:, 0], second[:, 0]], axis=1)
    defined = np.stack([voiced, spanned, spanned], axis=1)
    return np.where(defined, values, 0.0), defined


def _lf0_frame_rows(lf0):
    """Rows of MultiSpace statistics, one per frame."""
    values, defined = lf0_observations(lf0)
    rows = np.zeros((len(lf0), 2 + 3 * values.shape[1]))
    rows[:, 0] = 1.0
    rows[:, 1] = defined[:, 0]
    rows[:, 2::3] = defined
    rows[:, 3::3] = values
    rows[:, 4::3] = values ** 2
    return rows


@dataclass
class Items:
    """The labels of the training utterances, flattened."""
    fields: List[dict]
    utterance: np.ndarray
    start: np.ndarray
    end: np.ndarray
    trusted: np.ndarray
    inserted_pause: np.ndarray
    first: List[int]                    # first item of each utterance


def flatten(utterances):
    fields, utterance, start, end, trusted, inserted, first = [], [], [], [], [], [], []
    for index, item in enumerate(utterances):
        first.append(len(fields))
        for label, segment in zip(item.labels, item.segments):
            label_fields = parse_label(label)
            fields.append(label_fields)
            utterance.append(index)
            start.append(segment.start)
            end.append(segment.end)
            trusted.append(segment.trusted)
            inserted.append(label_fields["p3"] in PAUSES and segment.frames == 0)
    return Items(fields, np.array(utterance), np.array(start), np.array(end), np.array(trusted),
                 np.array(inserted), first)


@dataclass
class Normaliser:
    mean: np.ndarray
    std: np.ndarray

    def apply(self, values):
        return (values - self.mean) / self.std


def mcep_normaliser(utterances, rate):
    total = sum_squares = 0.0
    count = 0
    for item in utterances:
        observations = mcep_observations(item.mcep[rate])
        total = total + observations.sum(axis=0)
        sum_squares = sum_squares + (observations ** 2).sum(axis=0)
        count += len(observations)
    mean = total / count
    return Normaliser(mean, np.sqrt(np.maximum(sum_squares / count - mean ** 2, ABSOLUTE_FLOOR)))


@dataclass
class Rows:
    """Statistics per item: mel-cepstrum and log F0 per state, durations."""
    mcep: np.ndarray        # items x states x Gaussian width (float32)
    lf0: np.ndarray         # items x states x MultiSpace width
    duration: np.ndarray    # items x Gaussian(states) width


def _runs(items, utterance_items, durations):
    """Frame bounds of every state run of an utterance's trusted items:
    (starts, ends, item, state) arrays."""
    starts, ends, owners, states = [], [], [], []
    for item in utterance_items:
        if not items.trusted[item]:
            continue
        bounds = items.start[item] + np.concatenate([[0], np.cumsum(durations[item])])
        starts.append(bounds[:-1])
        ends.append(bounds[1:])
        owners.append(np.full(STATES, item))
        states.append(np.arange(STATES))
    if not starts:
        return (np.zeros(0, dtype=np.int64),) * 4
    return (np.concatenate(starts), np.concatenate(ends), np.concatenate(owners), np.concatenate(states))


def _sum_runs(frame_rows, starts, ends):
    """Sums of frame_rows over each run [start, end) (runs do not overlap)."""
    cumulative = np.vstack([np.zeros((1, frame_rows.shape[1])), np.cumsum(frame_rows, axis=0)])
    return cumulative[ends] - cumulative[starts]


def accumulate(utterances, items, durations, rate, normaliser):
    """Statistics of every item under a state segmentation (durations:
    items x states frames, used for trusted items)."""
    count = len(items.fields)
    mcep_kind = statistics.Gaussian(3 * utterances[0].mcep[rate].shape[1], 1.0)
    rows = Rows(np.zeros((count, STATES, mcep_kind.width), dtype=np.float32),
                np.zeros((count, STATES, 2 + 3 * 3)),
                np.zeros((count, 1 + 2 * STATES)))
    boundaries = items.first + [count]
    for index, item in enumerate(utterances):
        members = range(boundaries[index], boundaries[index + 1])
        starts, ends, owners, states = _runs(items, members, durations)
        if len(starts) == 0:
            continue
        observations = normaliser.apply(mcep_observations(item.mcep[rate]))
        frame_rows = np.concatenate([np.ones((len(observations), 1)), observations, observations ** 2], axis=1)
        rows.mcep[owners, states] = _sum_runs(frame_rows, starts, ends)
        rows.lf0[owners, states] = _sum_runs(_lf0_frame_rows(item.lf0), starts, ends)
    trusted = items.trusted
    rows.duration[trusted] = statistics.Gaussian.rows(durations[trusted])
    rows.duration[items.inserted_pause] = statistics.Gaussian.rows(
        np.ones((int(items.inserted_pause.sum()), STATES)))
    return rows


@dataclass
class StreamTrees:
    """One tree per state (or a single tree for durations) with the leaf of every item."""
    trees: list
    item_leaves: list


@dataclass
class Models:
    mcep: StreamTrees
    lf0: StreamTrees
    duration: StreamTrees


class Kinds:
    """The statistics kinds of a voice's streams, with floors from the data."""

    def __init__(self, rows, mcep_dim):
        self.mcep = statistics.Gaussian(mcep_dim, VARIANCE_FLOOR)
        lf0_total = rows.lf0.sum(axis=(0, 1))
        lf0_probe = statistics.MultiSpace(3, 0.0)
        _, lf0_variance = lf0_probe.moments(lf0_total)
        self.lf0 = statistics.MultiSpace(3, np.maximum(VARIANCE_FLOOR * lf0_variance, ABSOLUTE_FLOOR))
        duration_probe = statistics.Gaussian(STATES, 0.0)
        _, duration_variance = duration_probe.moments(rows.duration.sum(axis=0))
        self.duration = statistics.Gaussian(STATES, np.maximum(VARIANCE_FLOOR * duration_variance, ABSOLUTE_FLOOR))


def cluster_stream(table, per_tree_rows, kind, minimum, factor, allowed=None):
    """One tree per row set. factor scales the description-length threshold
    (0: split while anything is gained); `allowed` restricts the questions."""
    trees, item_leaves = [], []
    for stream_rows in per_tree_rows:
        root = float(kind.count(stream_rows).sum())
        threshold = tree.description_threshold(kind, root, factor) if factor > 0 else 0.0
        grown, leaves = tree.grow(table, stream_rows, kind, threshold, minimum, allowed)
        trees.append(grown)
        item_leaves.append(leaves)
    return StreamTrees(trees, item_leaves)


def mcep_rows(rows):
    return [rows.mcep[:, state].astype(np.float64) for state in range(STATES)]


def lf0_rows(rows):
    return [rows.lf0[:, state] for state in range(STATES)]


@dataclass(frozen=True)
class Factors:
    """Description-length factors of the streams' trees (0: split while
    anything is gained)."""
    mcep: float
    lf0: float
    duration: float


def cluster(table, rows, kinds, factors, allowed=None):
    """Trees for every stream and state."""
    return Models(cluster_stream(table, mcep_rows(rows), kinds.mcep, MIN_FRAMES, factors.mcep, allowed),
                  cluster_stream(table, lf0_rows(rows), kinds.lf0, MIN_FRAMES, factors.lf0, allowed),
                  cluster_stream(table, [rows.duration], kinds.duration, MIN_PHONES, factors.duration, allowed))


def reestimate(models, rows):
    """The same trees with their leaves estimated from new statistics."""
    def stream(trees, per_tree_rows):
        return StreamTrees([tree.reestimate(t, leaves, r)
                            for t, leaves, r in zip(trees.trees, trees.item_leaves, per_tree_rows)],
                           trees.item_leaves)

    return Models(stream(models.mcep, mcep_rows(rows)), stream(models.lf0, lf0_rows(rows)),
                  stream(models.duration, [rows.duration]))


# ---------------------------------------------------------------- alignment

class _LeafTables:
    """Per state, the parameters of every leaf in the form frame scoring needs."""

    def __init__(self, models, kinds):
        self.mcep = []
        for state_tree in models.mcep.trees:
            mean, variance = kinds.mcep.moments(state_tree.leaf_rows)
            self.mcep.append((mean, 1.0 / variance, -0.5 * np.sum(np.log(2 * np.pi * variance), axis=1)))
        self.lf0 = []
        for state_tree in models.lf0.trees:
            mean, variance = kinds.lf0.moments(state_tree.leaf_rows)
            weight = np.clip(kinds.lf0.voiced_weight(state_tree.leaf_rows), 1e-4, 1.0 - 1e-4)
            self.lf0.append((mean, 1.0 / variance, -0.5 * np.log(2 * np.pi * variance),
                             np.log(weight), np.log(1.0 - weight)))
        duration_tree = models.duration.trees[0]
        self.duration = kinds.duration.moments(duration_tree.leaf_rows)


_ALIGNMENT = {}


def _align_utterance(index):
    """State durations of the trusted items of one utterance (a pool task)."""
    job = _ALIGNMENT
    items, models, tables = job["items"], job["models"], job["tables"]
    item = job["utterances"][index]
    members = range(items.first[index], (items.first + [len(items.fields)])[index + 1])
    observations = job["normaliser"].apply(mcep_observations(item.mcep[job["rate"]]))
    lf0_values, lf0_defined = lf0_observations(item.lf0)
    result = {}
    for member in members:
        if not items.trusted[member]:
            continue
        start, end = items.start[member], items.end[member]
        mcep_leaves = [models.mcep.item_leaves[s][member] for s in range(STATES)]
        lf0_leaves = [models.lf0.item_leaves[s][member] for s in range(STATES)]
        scores = _phone_log_likelihoods(tables, mcep_leaves, lf0_leaves, observations[start:end],
                                        lf0_values[start:end], lf0_defined[start:end])
        mean, variance = (part[models.duration.item_leaves[0][member]] for part in tables.duration)
        result[member] = hsmm.viterbi_durations(
            scores, hsmm.duration_log_probabilities(mean, variance, end - start))
    return result


def _phone_log_likelihoods(tables, mcep_leaves, lf0_leaves, observations, lf0_values, lf0_defined):
    """(frames x states) log-likelihoods of a phone's frames under its states' leaves."""
    result = np.zeros((len(observations), STATES))
    voiced = lf0_defined[:, 0]
    for state in range(STATES):
        mean, precision, constant = (part[mcep_leaves[state]] for part in tables.mcep[state])
        result[:, state] = constant - 0.5 * ((observations - mean) ** 2) @ precision
        mean, precision, constant, log_voiced, log_unvoiced = (part[lf0_leaves[state]]
                                                               for part in tables.lf0[state])
        gaussian = np.sum(np.where(lf0_defined, constant - 0.5 * (lf0_values - mean) ** 2 * precision, 0.0),
                          axis=1)
        result[:, state] += np.where(voiced, log_voiced + gaussian, log_unvoiced)
    return result


def align(utterances, items, models, kinds, rate, normaliser, jobs):
    """HSMM Viterbi state durations of every trusted item within its recorded bounds."""
    _ALIGNMENT.update(items=items, models=models, tables=_LeafTables(models, kinds),
                      utterances=utterances, rate=rate, normaliser=normaliser)
    durations = np.zeros((len(items.fields), STATES), dtype=np.int64)
    if jobs > 1:
        with multiprocessing.Pool(jobs) as pool:
            results = list(pool.imap_unordered(_align_utterance, range(len(utterances)), chunksize=8))
    else:
        results = [_align_utterance(index) for index in range(len(utterances))]
    _ALIGNMENT.clear()
    for result in results:
        for member, member_durations in result.items():
            durations[member] = member_durations
    return durations


def uniform(items):
    durations = np.zeros((len(items.fields), STATES), dtype=np.int64)
    for member in np.flatnonzero(items.trusted):
        durations[member] = hsmm.uniform_durations(items.end[member] - items.start[member])
    return durations


def log_likelihood_per_frame(models, kinds):
    """Total log-likelihood of the training frames under the leaves, per frame."""
    total = frames = 0.0
    for state_tree in models.mcep.trees:
        total += float(np.sum(kinds.mcep.log_likelihood(state_tree.leaf_rows)))
        frames += float(np.sum(kinds.mcep.count(state_tree.leaf_rows)))
    for state_tree in models.lf0.trees:
        total += float(np.sum(kinds.lf0.log_likelihood(state_tree.leaf_rows)))
    return total / max(frames, 1.0)


def leaf_counts(models):
    return {name: [t.leaf_count for t in getattr(models, name).trees] for name in ("mcep", "lf0", "duration")}
