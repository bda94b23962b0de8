#!/usr/bin/python3
"""Phoneme error rate of the engine on the festvox-ru speech corpus.

Runs every prompt of the corpus through veltra-say (one run per sentence, as the
voice front-end runs one sentence at a time) and aligns the phonemes we make
with the phones the speaker said, taken from the corpus's label files. Pauses
count on neither side. Modes: "plain" gives the text without the corpus's stress
marks (stress from our dictionaries and rules), "marked" turns each mark into
the engine's stress markup.

    /usr/bin/python3 tools/measure/phoneme_error_rate.py --corpus DIR [--mode plain|marked|both]
"""

import argparse
import concurrent.futures
import datetime
import os
import sys

import alignment
import festvox_corpus
import veltra_runner
from alignment import DELETION, INSERTION, SUBSTITUTION

REPO_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_VELTRA = os.path.join(REPO_DIR, "build", "bin", "veltra-say")

MODES = {
    "plain": ("plain text: stress from our dictionaries and rules", festvox_corpus.plain_text),
    "marked": ("the corpus's stress marks given as stress markup", festvox_corpus.marked_text),
}
# Engine warnings that say a stress element was not taken.
MARKUP_REJECTIONS = ("Wrong tag format", "Stress tag has not numeric value", "Consonant letter",
                     "Stress is outside of word length")
MISSING = "-"
WRAP_WIDTH = 100


class SentenceResult:
    def __init__(self, sentence_id, prompt, ref, ours, warnings):
        self.sentence_id = sentence_id
        self.prompt = prompt
        self.steps = alignment.align(ref, ours)
        self.counts = alignment.ErrorCounts().add(self.steps)
        self.warnings = warnings


class ModeResult:
    def __init__(self, mode):
        self.mode = mode
        self.sentences = []
        self.failures = []  # (sentence id, message)
        self.totals = alignment.ErrorCounts()
        self.hypothesis_phones = 0

    def add(self, sentence):
        self.sentences.append(sentence)
        self.totals.add(sentence.steps)
        self.hypothesis_phones += sum(step.ours is not None for step in sentence.steps)

    def markup_rejections(self):
        return sum(any(reason in line for reason in MARKUP_REJECTIONS)
                   for sentence in self.sentences for line in sentence.warnings)

    def worst(self, count):
        ranked = sorted(self.sentences, key=lambda s: (-s.counts.rate, -s.counts.errors, s.sentence_id))
        return [sentence for sentence in ranked[:count] if sentence.counts.errors]


def measure(mode, corpus, veltra, database, jobs):
    """ModeResult of one mode over corpus, a list of (id, prompt, reference phones)."""
    make_text = MODES[mode][1]
    result = ModeResult(mode)

    def run(item):
        sentence_id, prompt, ref = item
        try:
            ours, warnings = veltra_runner.run_phonemes(veltra, database, make_text(prompt))
        except veltra_runner.EngineFailure as failure:
            return sentence_id, str(failure)
        return SentenceResult(sentence_id, prompt, ref, festvox_corpus.without_silences(ours), warnings)

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for outcome in pool.map(run, corpus):
            if isinstance(outcome, SentenceResult):
                result.add(outcome)
            else:
                result.failures.append(outcome)
    return result


def load_corpus(voice_dir, limit):
    """([(id, prompt, reference phones)], [ids without a label file])."""
    corpus, unlabelled = [], []
    prompts = festvox_corpus.read_prompts(voice_dir)
    for sentence_id, prompt in prompts[:limit] if limit is not None else prompts:
        phones = festvox_corpus.read_label_phones(voice_dir, sentence_id)
        if phones is None:
            unlabelled.append(sentence_id)
        else:
            corpus.append((sentence_id, prompt, festvox_corpus.without_silences(phones)))
    return corpus, unlabelled


def describe(step):
    return f"{step.ref or MISSING} → {step.ours or MISSING}"


def percent(part, whole):
    return f"{100.0 * part / whole:.1f}%" if whole else "-"


def aligned_rows(steps):
    """Three text rows per chunk of the alignment: reference, ours, and a mark
    under each error; chunks are cut to fit WRAP_WIDTH."""
    rows = []
    ref_row, ours_row, mark_row = [], [], []
    width = 0
    for step in steps:
        ref, ours = step.ref or MISSING, step.ours or MISSING
        cell = max(len(ref), len(ours))
        if width + cell + 1 > WRAP_WIDTH and width:
            rows.append((ref_row, ours_row, mark_row))
            ref_row, ours_row, mark_row = [], [], []
            width = 0
        ref_row.append(ref.ljust(cell))
        ours_row.append(ours.ljust(cell))
        mark_row.append(("" if step.kind == alignment.MATCH else "^").ljust(cell))
        width += cell + 1
    if ref_row:
        rows.append((ref_row, ours_row, mark_row))
    lines = []
    for ref_row, ours_row, mark_row in rows:
        lines += ["    ref : " + " ".join(ref_row).rstrip(), "    ours: " + " ".join(ours_row).rstrip(),
                  "          " + " ".join(mark_row).rstrip()]
    return lines


def report_mode(result, unlabelled, top, worst, out):
    totals = result.totals
    kinds = totals.kinds
    print(f"== {result.mode}: {MODES[result.mode][0]} ==", file=out)
    print(f"sentences measured: {len(result.sentences)}, engine failures: {len(result.failures)}, "
          f"without a label file: {len(unlabelled)}", file=out)
    for sentence_id, message in result.failures:
        print(f"  failed {sentence_id}: {message}", file=out)
    if result.mode == "marked":
        print(f"stress marks the engine rejected: {result.markup_rejections()}", file=out)
    print(f"reference phones: {totals.reference_phones}, ours: {result.hypothesis_phones}", file=out)
    print(f"substitutions: {kinds[SUBSTITUTION]}, deletions: {kinds[DELETION]}, "
          f"insertions: {kinds[INSERTION]}", file=out)
    print(f"PER: {100.0 * totals.rate:.2f}%  "
          f"({totals.errors} errors / {totals.reference_phones} reference phones)", file=out)
    print(f"sentences without an error: {sum(not s.counts.errors for s in result.sentences)}", file=out)

    print(f"\n{top} most frequent errors (reference → ours, {MISSING} = nothing):", file=out)
    print("  rank  count  share  kind          error", file=out)
    for rank, (step, count) in enumerate(totals.most_common(top), 1):
        print(f"  {rank:4}  {count:5}  {percent(count, totals.errors):>5}  {step.kind:12}  {describe(step)}",
              file=out)
    for kind in (SUBSTITUTION, DELETION, INSERTION):
        common = totals.most_common(top, kind)
        print(f"\nmost frequent {kind}s: "
              + (", ".join(f"{describe(step)} {count}" for step, count in common) or "none"), file=out)

    print(f"\n{worst} worst sentences (by errors per reference phone):", file=out)
    for sentence in result.worst(worst):
        counts = sentence.counts
        print(f"\n  {sentence.sentence_id}  PER {100.0 * counts.rate:.1f}%  "
              f"({counts.errors} errors / {counts.reference_phones} phones)", file=out)
        print(f"    text: {sentence.prompt}", file=out)
        for line in aligned_rows(sentence.steps):
            print(line, file=out)
    print(file=out)


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--corpus", required=True, help="the unpacked festvox-ru package or its voice folder")
    parser.add_argument("--veltra", default=DEFAULT_VELTRA, help="veltra-say to run (default: %(default)s)")
    parser.add_argument("--db", help="resource database (default: resources.db of veltra-say's build folder)")
    parser.add_argument("--limit", type=int, help="measure only the first N sentences")
    parser.add_argument("--mode", choices=("plain", "marked", "both"), default="both")
    parser.add_argument("--top", type=int, default=20, help="errors listed (default: %(default)s)")
    parser.add_argument("--worst", type=int, default=10, help="worst sentences shown (default: %(default)s)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="engine runs at a time (default: %(default)s)")
    args = parser.parse_args(argv)
    if args.db is None:
        args.db = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(args.veltra))), "resources.db")
    if args.limit is not None and args.limit < 0:
        parser.error("--limit must not be negative")
    if args.jobs < 1:
        parser.error("--jobs must be at least 1")
    for path, what in ((args.veltra, "veltra-say"), (args.db, "resource database")):
        if not os.path.isfile(path):
            parser.error(f"no {what} at {path}")
    return args


def main(argv=None, out=sys.stdout):
    args = parse_args(argv)
    voice_dir = festvox_corpus.find_voice_dir(args.corpus)
    corpus, unlabelled = load_corpus(voice_dir, args.limit)
    modes = ("plain", "marked") if args.mode == "both" else (args.mode,)

    print(f"Phoneme error rate on festvox-ru, {datetime.date.today().isoformat()}", file=out)
    print(f"corpus: {voice_dir}", file=out)
    print(f"engine: {args.veltra} --db {args.db} --pipeline {veltra_runner.PIPELINE}", file=out)
    print("pauses and silences are left out on both sides\n", file=out)
    results = [measure(mode, corpus, args.veltra, args.db, args.jobs) for mode in modes]
    for result in results:
        report_mode(result, unlabelled, args.top, args.worst, out)
    if len(results) > 1:
        print("summary: " + ", ".join(f"{r.mode} PER {100.0 * r.totals.rate:.2f}%" for r in results), file=out)
    return 1 if any(result.failures for result in results) else 0


if __name__ == "__main__":
    sys.exit(main())
