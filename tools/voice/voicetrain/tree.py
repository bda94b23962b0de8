"""Decision-tree clustering with the minimum-description-length stopping rule.

Items (phones, or the frames of one state of a phone) carry rows of
sufficient statistics and the field values of their labels. A node is split
by the question that gains most log-likelihood, as long as the gain exceeds
the description length of one more leaf, (parameters / 2) * log(occupancy of
the root), and both sides keep a minimum occupancy.

Every question asks whether one field holds one of a set of values, so the
statistics of all questions of a node come from the statistics per field
value: a sparse product of the node's one-hot value matrix with its rows,
then of the question-by-value matrix with the result. A child's per-value
statistics are its parent's minus its sibling's, so only the smaller child is
summed afresh.
"""

import math
from dataclasses import dataclass
from typing import List

import numpy as np
import scipy.sparse


class AnswerTable:
    """The answers of a question set for a fixed list of labels (field dicts)."""

    def __init__(self, questions, label_fields):
        self.questions = list(questions)
        self.fields = sorted({question.field for question in self.questions})
        column = {field: index for index, field in enumerate(self.fields)}
        vocabulary = {}
        for field in self.fields:
            values = {fields[field] for fields in label_fields}
            for question in self.questions:
                if question.field == field:
                    values |= question.values
            for value in sorted(values):
                vocabulary[(field, value)] = len(vocabulary)
        self.value_count = len(vocabulary)
        self.values = np.array([[vocabulary[(field, fields[field])] for field in self.fields]
                                for fields in label_fields], dtype=np.int64).reshape(-1, len(self.fields))
        rows, columns = [], []
        for index, question in enumerate(self.questions):
            for value in question.values:
                rows.append(index)
                columns.append(vocabulary[(question.field, value)])
        self.matrix = scipy.sparse.csr_matrix((np.ones(len(rows)), (rows, columns)),
                                              shape=(len(self.questions), self.value_count))
        self._column = [column[question.field] for question in self.questions]
        self._yes = self.matrix.toarray().astype(bool)

    def __len__(self):
        return len(self.values)

    def answers(self, question, items):
        """Yes/no of one question for the given items."""
        return self._yes[question][self.values[items, self._column[question]]]

    def per_value(self, items, rows):
        """Statistics summed per field value over the given items."""
        count = len(items)
        fields = len(self.fields)
        onehot = scipy.sparse.csr_matrix(
            (np.ones(count * fields), self.values[items].ravel(), np.arange(0, count * fields + 1, fields)),
            shape=(count, self.value_count))
        return np.asarray(onehot.T @ rows[items])


@dataclass
class Tree:
    """Nodes ask questions (indices into the answer table's questions); a
    child reference >= 0 is a node, < 0 the leaf -1 - reference. Node 0 is
    the root unless the tree is a single leaf (root reference -1)."""
    question: List[int]
    no: List[int]
    yes: List[int]
    leaf_rows: np.ndarray

    @property
    def root(self):
        return 0 if self.question else -1

    @property
    def leaf_count(self):
        return len(self.leaf_rows)


def description_threshold(kind, root_count, factor):
    return factor * 0.5 * kind.parameters * math.log(max(root_count, 2.0))


def grow(table, rows, kind, threshold, min_count, allowed=None):
    """(tree, leaf of each item) clustering the items of `rows` (one row per
    item of the table). `allowed`: indices of the questions that may be asked
    (all when None)."""
    rows = np.asarray(rows, dtype=np.float64)
    usable = np.zeros(len(table.questions), dtype=bool)
    usable[list(range(len(table.questions))) if allowed is None else list(allowed)] = True
    tree = Tree([], [], [], np.zeros((0, rows.shape[1])))
    leaves, item_leaf = [], np.zeros(len(table), dtype=np.int64)

    def make_leaf(items, total):
        item_leaf[items] = len(leaves)
        leaves.append(total)
        return -len(leaves)

    def build(items, per_value):
        total = rows[items].sum(axis=0)
        if len(items) < 2:
            return make_leaf(items, total)
        # Questions that leave both sides their minimum, found from the counts alone.
        yes_count = table.matrix @ kind.count(per_value)
        fit = np.flatnonzero(usable & (yes_count >= min_count) & (kind.count(total) - yes_count >= min_count))
        if len(fit) == 0:
            return make_leaf(items, total)
        yes = table.matrix[fit] @ per_value
        no = total[None, :] - yes
        gain = kind.log_likelihood(yes) + kind.log_likelihood(no) - kind.log_likelihood(total)
        best_fit = int(np.argmax(gain))
        if not gain[best_fit] > threshold:
            return make_leaf(items, total)
        best = int(fit[best_fit])
        answers = table.answers(best, items)
        yes_items, no_items = items[answers], items[~answers]
        if len(yes_items) <= len(no_items):
            yes_values = table.per_value(yes_items, rows)
            no_values = per_value - yes_values
        else:
            no_values = table.per_value(no_items, rows)
            yes_values = per_value - no_values
        node = len(tree.question)
        tree.question.append(best)
        tree.no.append(0)
        tree.yes.append(0)
        tree.no[node] = build(no_items, no_values)
        tree.yes[node] = build(yes_items, yes_values)
        return node

    everything = np.arange(len(table))
    build(everything, table.per_value(everything, rows))
    tree.leaf_rows = np.array(leaves).reshape(len(leaves), rows.shape[1])
    return tree, item_leaf


def assign(tree, table):
    """The leaf of every item of the table."""
    result = np.zeros(len(table), dtype=np.int64)
    pending = [(tree.root, np.arange(len(table)))]
    while pending:
        reference, items = pending.pop()
        if reference < 0:
            result[items] = -1 - reference
            continue
        answers = table.answers(tree.question[reference], items)
        pending.append((tree.yes[reference], items[answers]))
        pending.append((tree.no[reference], items[~answers]))
    return result


def reestimate(tree, item_leaf, rows):
    """The tree with its leaves' statistics summed anew from rows."""
    leaf_rows = np.zeros((tree.leaf_count, rows.shape[1]))
    np.add.at(leaf_rows, item_leaf, rows)
    return Tree(tree.question, tree.no, tree.yes, leaf_rows)
