#!/usr/bin/python3
"""Write the small test voice: hand-set models that answer our label questions.

    /usr/bin/python3 tools/voice/make_test_voice.py --sampling-frequency 48000 --out st_ru_kalvent.htsvoice

It is no speech: every phoneme is one of four sounds, chosen by questions on
the engine's full-context labels, so tests can tell from the audio which
questions a label answered. Pauses are near-silent unvoiced noise, consonants
short unvoiced noise, vowels voiced buzz; stressed vowels last longer and sound
higher, and vowels of a phrase's first syntagma higher than those of later ones.
"""

import argparse
import math
import os
import sys

from htsvoice import (ACCELERATION_WINDOW, DELTA_WINDOW, STATIC_WINDOW, Model, Node, Pdf,
                      Question, Stream, Tree, Voice, write_voice)

VOWELS = ("aa", "ii", "oo", "uu", "yy", "ee", "a", "e", "i", "y", "u", "ae", "ay", "ur")

# Each question looks at one field of the label text
#   p1^p2-p3+p4=p5@p6_p7/A:a1_a2_a3/B:b1-b2-b3@...|b16/C:...
#   /H:h1=h2ˆh3=h4|h5/I:i1_i2/J:j1+j2-j3
# whose separators make the field unambiguous: p3 is the only text between
# "-" and "+" that can be a phoneme name, b1 follows "/B:", and h3 follows the
# U+02C6 modifier circumflex (not the ASCII "^" after p1).
C_PAUSE = Question("C-Pause", ("*-pau+*", "*-ssil+*"))
C_VOWEL = Question("C-Vowel", tuple(f"*-{vowel}+*" for vowel in VOWELS))
B_STRESSED = Question("B-Stressed", ("*/B:1-*",))
H_FIRST_SYNTAGMA = Question("H-First-Syntagma", ("*\u02c61=*",))

NUM_STATES = 5
# Frame period (samples) and all-pass constant of the mel-cepstrum per sampling frequency.
RATES = {48000: (240, 0.55), 44100: (220, 0.53)}

# Frames per state of each sound.
FRAMES = {
    "pause": (6, 6, 6, 6, 6),
    "consonant": (2, 2, 2, 2, 2),
    "vowel": (3, 4, 4, 4, 3),
    "stressed vowel": (4, 5, 6, 5, 4),
}
# F0 (Hz) of vowels in the first syntagma of a phrase and in later ones.
F0 = {
    ("vowel", True): 120.0, ("vowel", False): 105.0,
    ("stressed vowel", True): 140.0, ("stressed vowel", False): 125.0,
}
# Mel-cepstrum per state: c0 (log gain; the excitation has unit power) and the
# spectral shape c1..c4, the same in every state.
LOG_GAIN = {
    "pause": (0.0, 0.0, 0.0, 0.0, 0.0),
    "consonant": (5.0, 5.5, 5.5, 5.5, 5.0),
    "vowel": (5.8, 6.3, 6.5, 6.3, 5.8),
}
SPECTRAL_SHAPE = {
    "pause": (0.0, 0.0, 0.0, 0.0),
    "consonant": (-0.4, 0.1, 0.0, 0.0),
    "vowel": (1.0, 0.3, 0.1, 0.0),
}

WINDOWS = (STATIC_WINDOW, DELTA_WINDOW, ACCELERATION_WINDOW)
# Variances of the static, delta and delta-delta coefficients: the dynamics
# are loose, so trajectories keep to each state's static targets.
MCP_VARIANCES = (0.01, 0.1, 0.1)
LF0_VARIANCES = (0.0001, 0.01, 0.01)
DURATION_VARIANCE = 1.0


def _pdf(statics, variances, voiced_weight=None):
    """Static means with zero dynamics: flat trajectories within a state."""
    size = len(statics)
    mean = list(statics) + [0.0] * size * (len(variances) - 1)
    variance = [v for v in variances for _ in range(size)]
    return Pdf(mean, variance, voiced_weight)


def _duration_model():
    leaf = {sound: Pdf(frames, (DURATION_VARIANCE,) * NUM_STATES) for sound, frames in FRAMES.items()}
    vowel = Node(B_STRESSED, yes=leaf["stressed vowel"], no=leaf["vowel"])
    root = Node(C_PAUSE, yes=leaf["pause"], no=Node(C_VOWEL, yes=vowel, no=leaf["consonant"]))
    return Model((Tree(2, root),))


def _mcp_model():
    trees = []
    for index in range(NUM_STATES):
        leaf = {sound: _pdf((gain[index],) + SPECTRAL_SHAPE[sound], MCP_VARIANCES)
                for sound, gain in LOG_GAIN.items()}
        root = Node(C_PAUSE, yes=leaf["pause"],
                    no=Node(C_VOWEL, yes=leaf["vowel"], no=leaf["consonant"]))
        trees.append(Tree(2 + index, root))
    return Model(tuple(trees))


def _lf0_model():
    unvoiced = _pdf((math.log(F0[("vowel", True)]),), LF0_VARIANCES, voiced_weight=0.0)
    voiced = {key: _pdf((math.log(hz),), LF0_VARIANCES, voiced_weight=1.0) for key, hz in F0.items()}

    def by_syntagma(sound):
        return Node(H_FIRST_SYNTAGMA, yes=voiced[(sound, True)], no=voiced[(sound, False)])

    vowel = Node(B_STRESSED, yes=by_syntagma("stressed vowel"), no=by_syntagma("vowel"))
    root = Node(C_PAUSE, yes=unvoiced, no=Node(C_VOWEL, yes=vowel, no=unvoiced))
    return Model(tuple(Tree(2 + index, root) for index in range(NUM_STATES)))


def test_voice(sampling_frequency):
    frame_period, alpha = RATES[sampling_frequency]
    mcp = Stream("MCP", vector_length=1 + len(SPECTRAL_SHAPE["vowel"]), windows=WINDOWS,
                 model=_mcp_model(), options=(("ALPHA", str(alpha)),))
    lf0 = Stream("LF0", vector_length=1, windows=WINDOWS, model=_lf0_model(), is_msd=True)
    return Voice(sampling_frequency=sampling_frequency, frame_period=frame_period,
                 num_states=NUM_STATES, duration=_duration_model(), streams=(mcp, lf0),
                 fullcontext_format="VELTRA_RU_BE",
                 comment="Veltra test voice: hand-set models for tests, not speech")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sampling-frequency", type=int, required=True, choices=sorted(RATES))
    parser.add_argument("--out", required=True, help="path of the .htsvoice file to write")
    args = parser.parse_args(argv)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    write_voice(test_voice(args.sampling_frequency), args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
