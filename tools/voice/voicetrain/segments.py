"""Times for our labels, taken from the recorded phones.

Our phoneme sequence (p3 of each label) is aligned to the recorded phones by
a weighted edit distance: names are shared, reduced vowels often differ, and a
pause never stands for a sound. Where the two agree phone for phone (a match
or a substitution), our label keeps the recorded times. Elsewhere:
- a run of our pauses facing a run of recorded pauses shares their time equally;
- a pause of ours the speaker did not make gets no time, and its duration is
  learned as the shortest one a model can produce (one frame per state);
- other disagreements (a recorded phone we lack, a phoneme the speaker
  dropped, runs of unequal length) leave those labels without trusted times:
  they still give context to their neighbours but train nothing.
"""

from dataclasses import dataclass

from .labels import PAUSES, VOWELS

FRAME_SECONDS = 0.005

INSERTION_COST = 1.0
# Substitution costs by kind; a pause substituted for a sound costs more than
# deleting one and inserting the other, so it never happens.
_SAME_KIND_VOWELS = 0.6
_SAME_KIND_CONSONANTS = 0.8
_OTHER_KIND = 1.6
_PAUSE_FOR_SOUND = 3.0


@dataclass(frozen=True)
class Segment:
    """Frames [start, end) of a label; `trusted` when they may train models.
    A label without time has start == end."""
    start: int
    end: int
    trusted: bool

    @property
    def frames(self):
        return self.end - self.start


def _is_pause(name):
    return name in PAUSES


def substitution_cost(ours, recorded):
    if ours == recorded:
        return 0.0
    if _is_pause(ours) or _is_pause(recorded):
        return _PAUSE_FOR_SOUND
    if (ours in VOWELS) == (recorded in VOWELS):
        return _SAME_KIND_VOWELS if ours in VOWELS else _SAME_KIND_CONSONANTS
    return _OTHER_KIND


def align(ours, recorded):
    """A minimal-cost alignment: [(our index or None, recorded index or None)]."""
    rows, columns = len(ours) + 1, len(recorded) + 1
    cost = [[0.0] * columns for _ in range(rows)]
    for i in range(rows):
        cost[i][0] = i * INSERTION_COST
    for j in range(columns):
        cost[0][j] = j * INSERTION_COST
    for i in range(1, rows):
        above, row = cost[i - 1], cost[i]
        for j in range(1, columns):
            row[j] = min(above[j - 1] + substitution_cost(ours[i - 1], recorded[j - 1]),
                         above[j] + INSERTION_COST, row[j - 1] + INSERTION_COST)
    steps, i, j = [], len(ours), len(recorded)
    while i or j:
        if i and j and cost[i][j] == cost[i - 1][j - 1] + substitution_cost(ours[i - 1], recorded[j - 1]):
            steps.append((i - 1, j - 1))
            i, j = i - 1, j - 1
        elif i and cost[i][j] == cost[i - 1][j] + INSERTION_COST:
            steps.append((i - 1, None))
            i -= 1
        else:
            steps.append((None, j - 1))
            j -= 1
    return steps[::-1]


def _frame(seconds):
    return int(round(seconds / FRAME_SECONDS))


def _runs(steps, ours, recorded):
    """The alignment cut into runs, each as (our indices, recorded indices):
    a single match or substitution; a maximal run of steps that involve
    pauses only; a maximal run of other insertions and deletions."""
    def pause_step(step):
        mine, theirs = step
        return (mine is None or _is_pause(ours[mine])) and (theirs is None or _is_pause(recorded[theirs]))

    runs, current, current_pauses = [], ([], []), False
    for step in steps:
        mine, theirs = step
        pauses = pause_step(step)
        single = not pauses and mine is not None and theirs is not None
        if single or pauses != current_pauses:
            if current[0] or current[1]:
                runs.append(current)
            current, current_pauses = ([], []), pauses
        if mine is not None:
            current[0].append(mine)
        if theirs is not None:
            current[1].append(theirs)
        if single:
            runs.append(current)
            current = ([], [])
    if current[0] or current[1]:
        runs.append(current)
    return runs


def segment_labels(phonemes, phones):
    """Segments of our labels (their p3 phonemes) given the recorded phones
    (corpus.Phone: name, start, end in seconds)."""
    segments = [None] * len(phonemes)
    recorded_names = [phone.name for phone in phones]
    for ours, recorded in _runs(align(list(phonemes), recorded_names), phonemes, recorded_names):
        if not ours:
            continue
        start = _frame(phones[recorded[0]].start) if recorded else None
        end = _frame(phones[recorded[-1]].end) if recorded else None
        if len(ours) == len(recorded) == 1:
            segments[ours[0]] = Segment(start, end, True)
        elif recorded and all(_is_pause(phonemes[i]) for i in ours) \
                and all(_is_pause(recorded_names[j]) for j in recorded):
            bounds = [start + (end - start) * k // len(ours) for k in range(len(ours) + 1)]
            for k, index in enumerate(ours):
                segments[index] = Segment(bounds[k], bounds[k + 1], True)
        else:
            # No time of its own: placed where the recording continues.
            at = start if start is not None else _previous_end(segments, ours[0])
            for index in ours:
                segments[index] = Segment(at, at, False)
    return segments


def _previous_end(segments, index):
    """Frame where an inserted label stands: the end of the segment before it."""
    for previous in range(index - 1, -1, -1):
        if segments[previous] is not None:
            return segments[previous].end
    return 0

