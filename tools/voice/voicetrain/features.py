"""Acoustic features of a recording, in 5 ms frames.

Frame t is centred on time t * 5 ms. Log F0 comes from the recording at its
own rate (16 kHz; F0 does not depend on the rate); the mel-cepstrum from the
recording resampled to the voice's rate. The recording has no energy above
8 kHz, so a faint noise floor is added to every spectrum: it keeps the spectrum
finite where the recording is empty, which the synthesis filter needs.
"""

import math
import subprocess
from dataclasses import dataclass

import numpy as np
import scipy.io.wavfile
import scipy.signal

FRAME_SECONDS = 0.005
UNVOICED = np.nan

# RAPT pitch search range, Hz. The corpus speaker ranges from about 80 to
# 222 Hz (0.5 and 99.5 percentiles); a ceiling within his range makes RAPT
# read his accent peaks an octave low.
F0_LOW, F0_HIGH = 60.0, 300.0
# The noise floor added to every spectrum: the power of white noise of this
# standard deviation (16-bit sample units, about -70 dBFS). It also bounds
# the spectrum's dynamic range, which the synthesis filter reproduces
# faithfully only within limits: with a floor near the recording's own
# (about 4) generated speech overshoots and clips.
NOISE_FLOOR = 10.0
ANALYSIS_WINDOW_SECONDS = 0.025
UNVOICED_SMOOTHING_HZ = 150.0
# Points of the warped frequency axis, 0..pi, on which the cepstrum is taken.
WARPED_POINTS = 1025


@dataclass(frozen=True)
class Analysis:
    """Mel-cepstral analysis at one sampling frequency."""
    sampling_frequency: int
    frame_period: int
    alpha: float
    order: int
    fft_length: int

    @property
    def window_length(self):
        return int(round(self.sampling_frequency * ANALYSIS_WINDOW_SECONDS))


def read_recording(path):
    """(rate, samples as float64 in 16-bit units)."""
    rate, samples = scipy.io.wavfile.read(path)
    if samples.ndim != 1:
        raise ValueError(f"{path}: not a mono recording")
    return rate, samples.astype(np.float64)


def frame_count(rate, samples):
    return len(samples) // int(round(rate * FRAME_SECONDS))


def _sptk(arguments, data):
    done = subprocess.run(["sptk"] + arguments, input=data, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"sptk {' '.join(arguments)}: {done.stderr.decode(errors='replace').strip()}")
    return np.frombuffer(done.stdout, dtype=np.float32)


def log_f0(rate, samples):
    """Natural log of F0 per frame, NaN where unvoiced (RAPT)."""
    shift = int(round(rate * FRAME_SECONDS))
    values = _sptk(["pitch", "-a", "0", "-s", str(rate / 1000.0), "-p", str(shift),
                    "-L", str(F0_LOW), "-H", str(F0_HIGH), "-o", "2"],
                   samples.astype(np.float32).tobytes()).astype(np.float64)
    values = values[:frame_count(rate, samples)]
    values[values < -1e9] = UNVOICED
    return values


def resample(rate, samples, target_rate):
    divisor = math.gcd(rate, target_rate)
    return scipy.signal.resample_poly(samples, target_rate // divisor, rate // divisor)


def analysis_frames(samples, analysis, count):
    """count windowed frames centred on t * frame_period, zero-padded to the
    FFT length. The window has unit power, so the periodogram is the power
    spectral density per sample, which unit-power excitation through the
    synthesis filter reproduces."""
    half = analysis.window_length // 2
    padded = np.concatenate([np.zeros(half), samples, np.zeros(analysis.window_length)])
    starts = np.arange(count) * analysis.frame_period
    frames = padded[starts[:, None] + np.arange(analysis.window_length)[None, :]]
    window = np.blackman(analysis.window_length)
    return frames * (window / np.sqrt(np.sum(window ** 2)))


def power_envelope(frames, analysis, lf0):
    """Power spectra (fft_length / 2 + 1 bins) averaged over one harmonic
    spacing (F0) in voiced frames and over UNVOICED_SMOOTHING_HZ elsewhere:
    for a pulse train of unit power through a filter this average is the
    filter's squared magnitude, free of the harmonic ripple."""
    spectra = np.abs(np.fft.rfft(frames, n=analysis.fft_length, axis=1)) ** 2
    bins = spectra.shape[1]
    bin_hz = analysis.sampling_frequency / analysis.fft_length
    width = np.where(np.isnan(lf0), UNVOICED_SMOOTHING_HZ, np.exp(np.nan_to_num(lf0))) / bin_hz
    half = np.maximum(width, 1.0)[:, None] / 2.0
    # Cumulative power at fractional bin positions, by linear interpolation.
    cumulative = np.concatenate([np.zeros((len(spectra), 1)), np.cumsum(spectra, axis=1)], axis=1)
    centre = np.arange(bins)[None, :] + 0.5

    def at(position):
        position = np.clip(position, 0.0, bins)
        low = np.minimum(position.astype(np.int64), bins - 1)
        fraction = position - low
        rows = np.arange(len(spectra))[:, None]
        return cumulative[rows, low] * (1.0 - fraction) + cumulative[rows, low + 1] * fraction

    low, high = np.clip(centre - half, 0.0, bins), np.clip(centre + half, 0.0, bins)
    return (at(high) - at(low)) / (high - low)


def warped_frequencies(alpha, points):
    """Linear frequencies (0..pi) of points evenly spaced on the frequency
    axis that the all-pass constant alpha warps."""
    beta = np.linspace(0.0, np.pi, points)
    return beta - 2.0 * np.arctan(alpha * np.sin(beta) / (1.0 + alpha * np.cos(beta)))


def mel_cepstrum(samples, analysis, lf0):
    """Mel-cepstrum (order + 1 coefficients, c0 first) per frame of lf0:
    the cosine series, on the warped frequency axis, of the log magnitude of
    the smoothed spectrum, so that exp(sum c(m) z~^-m) is the synthesis filter."""
    count = len(lf0)
    envelope = power_envelope(analysis_frames(samples, analysis, count), analysis, lf0)
    log_magnitude = 0.5 * np.log(envelope + NOISE_FLOOR ** 2)
    bins = envelope.shape[1]
    position = warped_frequencies(analysis.alpha, WARPED_POINTS) / np.pi * (bins - 1)
    low = np.minimum(position.astype(np.int64), bins - 2)
    fraction = position - low
    warped = log_magnitude[:, low] * (1.0 - fraction) + log_magnitude[:, low + 1] * fraction
    cepstrum = np.fft.irfft(warped, axis=1)[:, :analysis.order + 1]
    cepstrum[:, 1:] *= 2.0
    return cepstrum.astype(np.float32)
