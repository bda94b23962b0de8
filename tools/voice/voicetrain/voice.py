"""Trained models as an hts_engine voice (through htsvoice.py).

Streams: "MCP", the mel-cepstrum (static, delta, delta-delta), and "LF0",
log F0 as a multi-space stream with the same three windows. The global
variance pdf keeps in its variance slot what hts_engine's generation uses
there: the precision of the per-utterance variances.
"""

import numpy as np

from htsvoice import (ACCELERATION_WINDOW, DELTA_WINDOW, STATIC_WINDOW, Model, Node, Pdf, Question, Stream,
                      Tree, Voice)

from . import global_variance, questions as question_set
from .trainer import STATES

WINDOWS = (STATIC_WINDOW, DELTA_WINDOW, ACCELERATION_WINDOW)
# Level of the synthetic speech relative to the recordings, dB. Pulse
# excitation has a higher crest factor than a voice; this headroom keeps its
# peaks within 16 bits.
OUTPUT_GAIN_DB = -3.0
FULLCONTEXT_FORMAT = "VELTRA_RU_BE"
# hts_engine numbers the emitting states from 2.
FIRST_STATE = 2


def hts_questions(language):
    return [Question(question.name, question_set.patterns(question))
            for question in question_set.question_set(language)]


def _root(tree, hts, pdfs):
    def convert(reference):
        if reference < 0:
            return pdfs[-1 - reference]
        return Node(hts[tree.question[reference]], yes=convert(tree.yes[reference]),
                    no=convert(tree.no[reference]))
    return convert(tree.root)


def _mcep_pdfs(tree, kind, normaliser):
    mean, variance = kind.moments(tree.leaf_rows)
    mean = mean * normaliser.std + normaliser.mean
    mean[:, 0] += OUTPUT_GAIN_DB / 20.0 * np.log(10.0)      # c0 is the log gain
    variance = variance * normaliser.std ** 2
    return [Pdf(m, v) for m, v in zip(mean, variance)]


def _lf0_pdfs(tree, kind, fallback_mean, fallback_variance):
    mean, variance = kind.moments(tree.leaf_rows)
    empty = tree.leaf_rows[:, 2::3] < 1.0
    mean = np.where(empty, fallback_mean, mean)
    variance = np.where(empty, fallback_variance, variance)
    weight = kind.voiced_weight(tree.leaf_rows)
    return [Pdf(m, v, float(w)) for m, v, w in zip(mean, variance, weight)]


def _duration_pdfs(tree, kind):
    mean, variance = kind.moments(tree.leaf_rows)
    return [Pdf(np.maximum(m, 1.0), v) for m, v in zip(mean, variance)]


def _gv_model(gv):
    return Model((Tree(FIRST_STATE, Pdf(gv.mean, gv.precision)),))


def build_voice(models, kinds, normaliser, analysis, language, gv_mcep, gv_lf0, comment):
    hts = hts_questions(language)
    lf0_all = sum(t.leaf_rows.sum(axis=0) for t in models.lf0.trees)
    lf0_mean, lf0_variance = kinds.lf0.moments(lf0_all)
    mcep_trees = tuple(Tree(FIRST_STATE + s, _root(t, hts, _mcep_pdfs(t, kinds.mcep, normaliser)))
                       for s, t in enumerate(models.mcep.trees))
    lf0_trees = tuple(Tree(FIRST_STATE + s, _root(t, hts, _lf0_pdfs(t, kinds.lf0, lf0_mean, lf0_variance)))
                      for s, t in enumerate(models.lf0.trees))
    duration_tree = models.duration.trees[0]
    duration = Model((Tree(FIRST_STATE, _root(duration_tree, hts, _duration_pdfs(duration_tree, kinds.duration))),))
    mcep = Stream("MCP", vector_length=analysis.order + 1, windows=WINDOWS, model=Model(mcep_trees),
                  gv=_gv_model(gv_mcep), options=(("ALPHA", str(analysis.alpha)),))
    lf0 = Stream("LF0", vector_length=1, windows=WINDOWS, model=Model(lf0_trees), is_msd=True,
                 gv=_gv_model(gv_lf0))
    return Voice(sampling_frequency=analysis.sampling_frequency, frame_period=analysis.frame_period,
                 num_states=STATES, duration=duration, streams=(mcep, lf0),
                 fullcontext_format=FULLCONTEXT_FORMAT, gv_off_context=global_variance.OFF_CONTEXT,
                 comment=comment)
