"""Training of both voices, from the corpus to the .htsvoice files.

The state segmentation is learned once, on the Russian voice's features
(48 kHz): context-independent models from a uniform segmentation, refined by
HSMM Viterbi re-estimation within the recorded phone boundaries, then
context-dependent models clustered by decision trees, re-aligned and
re-clustered. Log F0 and durations do not depend on the sampling frequency,
so both voices share their trees; each voice clusters its own mel-cepstra
over that segmentation. The Belarusian voice differs from a Russian one of
its rate only in its question set's patterns.
"""

import os
import time
from dataclasses import dataclass

from htsvoice import write_voice

from . import dataset, evaluation, features, global_variance, questions, trainer, tree, voice

# Description-length factors of the context-dependent trees. Log F0 takes a
# larger one: its smaller trees predict held-out speech better.
MDL_FACTORS = trainer.Factors(mcep=1.0, lf0=2.0, duration=1.0)
# Context-independent models keep splitting by phoneme while anything is gained.
INDEPENDENT_FACTORS = trainer.Factors(0.0, 0.0, 0.0)
# Rounds of re-alignment of the context-independent models.
INDEPENDENT_ROUNDS = 2


@dataclass(frozen=True)
class VoiceTarget:
    """A voice to write: its language (question set), analysis and file."""
    language: str
    analysis: features.Analysis
    path: str


def processor_seconds():
    """Processor time of this process and of its finished children (the
    worker pools and the tools they ran)."""
    return sum(os.times()[:4])


class Log:
    """Progress lines with the wall-clock time spent so far."""

    def __init__(self):
        self.start_wall = time.time()
        self.start_cpu = processor_seconds()

    def __call__(self, text):
        print(f"[{time.time() - self.start_wall:7.1f} s] {text}", flush=True)


def _independent_questions(table):
    """The questions of context-independent models: the phoneme itself."""
    return [index for index, question in enumerate(table.questions)
            if question.field == "p3" and (len(question.values) == 1 or question.name == "C-Pause")]


def segment(utterances, items, table, analysis, jobs, log):
    """(state durations of every item, final models at analysis's rate, the
    statistics kinds, normaliser)."""
    rate = analysis.sampling_frequency
    normaliser = trainer.mcep_normaliser(utterances, rate)
    durations = trainer.uniform(items)
    rows = trainer.accumulate(utterances, items, durations, rate, normaliser)
    kinds = trainer.Kinds(rows, 3 * (analysis.order + 1))
    independent = _independent_questions(table)
    models = trainer.cluster(table, rows, kinds, INDEPENDENT_FACTORS, independent)
    log(f"context-independent models from uniform segmentation: "
        f"{trainer.log_likelihood_per_frame(models, kinds):.2f} per frame")
    schedule = (["independent"] * INDEPENDENT_ROUNDS) + ["cluster", "reestimate", "cluster"]
    for step in schedule:
        durations = trainer.align(utterances, items, models, kinds, rate, normaliser, jobs)
        rows = trainer.accumulate(utterances, items, durations, rate, normaliser)
        if step == "independent":
            models = trainer.cluster(table, rows, kinds, INDEPENDENT_FACTORS, independent)
        elif step == "cluster":
            models = trainer.cluster(table, rows, kinds, MDL_FACTORS)
        else:
            models = trainer.reestimate(models, rows)
        log(f"aligned, {step}: {trainer.log_likelihood_per_frame(models, kinds):.2f} per frame, "
            f"leaves {trainer.leaf_counts(models)}")
    return durations, models, kinds, normaliser


def models_at(utterances, items, table, durations, models, analysis):
    """Models for another rate: its own mel-cepstral trees over the shared
    segmentation, the shared log F0 and duration trees."""
    rate = analysis.sampling_frequency
    normaliser = trainer.mcep_normaliser(utterances, rate)
    rows = trainer.accumulate(utterances, items, durations, rate, normaliser)
    kinds = trainer.Kinds(rows, 3 * (analysis.order + 1))
    mcep = trainer.cluster_stream(table, trainer.mcep_rows(rows), kinds.mcep, trainer.MIN_FRAMES,
                                  MDL_FACTORS.mcep)
    return trainer.Models(mcep, models.lf0, models.duration), kinds, normaliser


def train(settings, targets, log=None):
    """Trains and writes the voices of targets from the corpus; returns the
    utterances held out from training."""
    log = log or Log()
    utterances = dataset.load(settings, log)
    training = [u for index, u in enumerate(utterances) if not dataset.held_out(index)]
    held = [u for index, u in enumerate(utterances) if dataset.held_out(index)]
    log(f"{len(training)} training utterances, {len(held)} held out")
    build_voices(training, targets, settings.jobs, log)
    return held


def build_voices(training, targets, jobs, log):
    """Trains on the utterances and writes the voice of every target; the
    first target's rate segments the corpus."""
    items = trainer.flatten(training)
    table = tree.AnswerTable(questions.question_set("ru"), items.fields)
    _check_parallel_question_sets()
    primary = targets[0].analysis
    durations, models, kinds, normaliser = segment(training, items, table, primary, jobs, log)
    trained = {primary.sampling_frequency: (models, kinds, normaliser)}
    for target in targets:
        rate = target.analysis.sampling_frequency
        if rate not in trained:
            trained[rate] = models_at(training, items, table, durations, models, target.analysis)
            log(f"mel-cepstral trees at {rate} Hz: leaves {[t.leaf_count for t in trained[rate][0].mcep.trees]}")
        rate_models, rate_kinds, rate_normaliser = trained[rate]
        gv_mcep, gv_lf0 = global_variance.measure(training, rate)
        built = voice.build_voice(rate_models, rate_kinds, rate_normaliser, target.analysis, target.language,
                                  gv_mcep, gv_lf0, comment=f"Veltra {target.language} voice, festvox-ru corpus")
        size = write_voice(built, target.path)
        log(f"wrote {target.path} ({size} bytes)")


def _check_parallel_question_sets():
    """Trees learned on the Russian answers serve every language's question
    set, which must therefore list the same questions in the same order."""
    names = {language: [q.name for q in questions.question_set(language)] for language in ("ru", "be")}
    if names["ru"] != names["be"]:
        raise RuntimeError("the question sets of ru and be differ in their questions")


def evaluate(held, targets, log):
    """evaluation.Scores of every target's voice on the held-out utterances."""
    scores = []
    for target in targets:
        analysis = target.analysis
        scores.append(evaluation.evaluate(target.path, held, analysis.sampling_frequency, analysis.order,
                                          analysis.frame_period / analysis.sampling_frequency))
        log(f"{os.path.basename(target.path)} on {len(held)} held-out utterances: {scores[-1]}")
    return scores

