"""Sufficient statistics of the models' distributions, and their likelihoods.

A row of statistics describes the frames (or phones) of one item; rows add.
Each kind knows the log-likelihood of the data of a row under the maximum
likelihood estimate of its distribution, the number of free parameters of
that distribution (for the description-length criterion), and how to turn a
row into the parameters of a leaf.
"""

import math

import numpy as np

_LOG_2PI = math.log(2.0 * math.pi)


class Gaussian:
    """A diagonal Gaussian of `dim` dimensions. Row: count, sums, sums of squares."""

    def __init__(self, dim, variance_floor):
        self.dim = dim
        self.variance_floor = np.asarray(variance_floor, dtype=np.float64)
        self.width = 1 + 2 * dim
        self.parameters = 2 * dim

    def count(self, rows):
        return rows[..., 0]

    def moments(self, rows):
        """(means, variances) of rows; rows with no data get zeros and the floor."""
        count = np.maximum(rows[..., :1], 1e-12)
        mean = rows[..., 1:1 + self.dim] / count
        variance = rows[..., 1 + self.dim:] / count - mean ** 2
        return mean, np.maximum(variance, self.variance_floor)

    def log_likelihood(self, rows):
        count = rows[..., 0]
        _, variance = self.moments(rows)
        return -0.5 * count * (self.dim * (1.0 + _LOG_2PI) + np.sum(np.log(variance), axis=-1))

    @staticmethod
    def rows(values):
        """One row per value vector (values: n x dim)."""
        values = np.asarray(values, dtype=np.float64)
        return np.concatenate([np.ones((len(values), 1)), values, values ** 2], axis=1)


class MultiSpace:
    """A multi-space distribution of one coefficient with dynamic windows:
    the weight of the voiced space, and per window a Gaussian of the voiced
    frames where that window is defined. Row: frames, voiced frames, then per
    window count, sum, sum of squares."""

    def __init__(self, windows, variance_floor):
        self.windows = windows
        self.variance_floor = np.asarray(variance_floor, dtype=np.float64)
        self.width = 2 + 3 * windows
        self.parameters = 1 + 2 * windows

    def count(self, rows):
        return rows[..., 0]

    def voiced_weight(self, rows):
        return rows[..., 1] / np.maximum(rows[..., 0], 1e-12)

    def moments(self, rows):
        counts = rows[..., 2::3]
        safe = np.maximum(counts, 1e-12)
        mean = rows[..., 3::3] / safe
        variance = rows[..., 4::3] / safe - mean ** 2
        return mean, np.maximum(variance, self.variance_floor)

    def log_likelihood(self, rows):
        frames, voiced = rows[..., 0], rows[..., 1]
        unvoiced = frames - voiced
        with np.errstate(divide="ignore", invalid="ignore"):
            space = (np.where(voiced > 0, voiced * np.log(voiced / frames), 0.0)
                     + np.where(unvoiced > 0, unvoiced * np.log(unvoiced / frames), 0.0))
        counts = rows[..., 2::3]
        _, variance = self.moments(rows)
        gaussian = -0.5 * np.sum(counts * (1.0 + _LOG_2PI + np.log(variance)), axis=-1)
        return np.nan_to_num(space) + gaussian
