"""Levenshtein alignment of two phone sequences and the error counts taken from it."""

import collections

MATCH = "match"
SUBSTITUTION = "substitution"
DELETION = "deletion"
INSERTION = "insertion"

# One step of an alignment: the reference phone and ours; None on the missing side.
Step = collections.namedtuple("Step", "kind ref ours")


def align(ref, ours):
    """A minimal-cost alignment of ref to ours with unit costs, as a list of Steps.

    Among alignments of equal cost the backtrace prefers a match or substitution,
    then a deletion, then an insertion, so the result is deterministic.
    """
    rows, columns = len(ref) + 1, len(ours) + 1
    cost = [[0] * columns for _ in range(rows)]
    for i in range(rows):
        cost[i][0] = i
    for j in range(columns):
        cost[0][j] = j
    for i in range(1, rows):
        above, row = cost[i - 1], cost[i]
        for j in range(1, columns):
            row[j] = min(above[j - 1] + (ref[i - 1] != ours[j - 1]), above[j] + 1, row[j - 1] + 1)

    steps = []
    i, j = len(ref), len(ours)
    while i or j:
        if i and j and cost[i][j] == cost[i - 1][j - 1] + (ref[i - 1] != ours[j - 1]):
            kind = MATCH if ref[i - 1] == ours[j - 1] else SUBSTITUTION
            steps.append(Step(kind, ref[i - 1], ours[j - 1]))
            i, j = i - 1, j - 1
        elif i and cost[i][j] == cost[i - 1][j] + 1:
            steps.append(Step(DELETION, ref[i - 1], None))
            i -= 1
        else:
            steps.append(Step(INSERTION, None, ours[j - 1]))
            j -= 1
    steps.reverse()
    return steps


class ErrorCounts:
    """Errors of one or more alignments: totals by kind and the phones involved."""

    def __init__(self):
        self.reference_phones = 0
        self.kinds = collections.Counter()
        # (kind, ref phone, our phone) -> count, for the steps that are errors.
        self.confusions = collections.Counter()

    def add(self, steps):
        for step in steps:
            self.kinds[step.kind] += 1
            if step.ref is not None:
                self.reference_phones += 1
            if step.kind != MATCH:
                self.confusions[step] += 1
        return self

    @property
    def errors(self):
        return self.kinds[SUBSTITUTION] + self.kinds[DELETION] + self.kinds[INSERTION]

    @property
    def rate(self):
        """Errors per reference phone; with no reference phone, 0 without errors
        and infinity with some."""
        if self.reference_phones:
            return self.errors / self.reference_phones
        return float("inf") if self.errors else 0.0

    def most_common(self, count, kind=None):
        """[(Step, count)] of the most frequent errors, of one kind or of all."""
        if kind is None:
            return self.confusions.most_common(count)
        return collections.Counter(
            {step: n for step, n in self.confusions.items() if step.kind == kind}).most_common(count)
