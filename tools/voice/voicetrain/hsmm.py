"""State segmentation of a phone by its five-state left-to-right HSMM.

Within the recorded bounds of a phone every state takes at least one frame;
the Viterbi segmentation maximises the sum of the frames' log-likelihoods
under their states' output distributions plus the log-probabilities of the
state durations under the duration model.
"""

import math

import numpy as np

STATES = 5
_LOG_2PI = math.log(2.0 * math.pi)


def uniform_durations(frames, states=STATES):
    """frames split into `states` parts as equal as they can be."""
    bounds = [frames * k // states for k in range(states + 1)]
    return np.diff(bounds)


def duration_log_probabilities(mean, variance, longest):
    """log N(d; mean_s, variance_s) for d = 0..longest: (states x longest + 1)."""
    d = np.arange(longest + 1, dtype=np.float64)[None, :]
    mean = np.asarray(mean, dtype=np.float64)[:, None]
    variance = np.asarray(variance, dtype=np.float64)[:, None]
    return -0.5 * (_LOG_2PI + np.log(variance) + (d - mean) ** 2 / variance)


def viterbi_durations(log_likelihood, duration_log_probability):
    """Durations of the states (each >= 1) of a phone whose frames have the
    log-likelihoods log_likelihood (frames x states) under the states."""
    frames, states = log_likelihood.shape
    cumulative = np.vstack([np.zeros((1, states)), np.cumsum(log_likelihood, axis=0)])
    ends = np.arange(frames + 1)
    span = ends[:, None] - ends[None, :]          # span[t, u] = t - u frames
    valid = span >= 1
    span_probability = duration_log_probability[:, np.clip(span, 0, None)]
    best = np.full(frames + 1, -np.inf)
    best[0] = 0.0
    choices = []
    for state in range(states):
        # score[t, u]: the state covers frames u..t-1 after the earlier states ended at u.
        score = (best[None, :] - cumulative[None, :, state] + cumulative[:, None, state]
                 + span_probability[state])
        score = np.where(valid, score, -np.inf)
        choice = np.argmax(score, axis=1)
        best = score[ends, choice]
        choices.append(choice)
    durations = np.zeros(states, dtype=np.int64)
    end = frames
    for state in range(states - 1, -1, -1):
        start = choices[state][end]
        durations[state] = end - start
        end = start
    return durations
