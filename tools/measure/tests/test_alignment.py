import unittest

import support  # noqa: F401  (import path)
import alignment
from alignment import DELETION, INSERTION, MATCH, SUBSTITUTION, Step


def sides(steps):
    return ([s.ref for s in steps if s.ref is not None], [s.ours for s in steps if s.ours is not None])


class AlignTest(unittest.TestCase):
    CASES = (
        # reference, ours, (substitutions, deletions, insertions)
        ("", "", (0, 0, 0)),
        ("k oo t", "k oo t", (0, 0, 0)),
        ("", "a b", (0, 0, 2)),
        ("a b", "", (0, 2, 0)),
        ("k ay rr ae s", "k a rr e s", (2, 0, 0)),
        ("b uu t t a", "b uu t ay", (1, 1, 0)),
        ("s t", "s t t", (0, 0, 1)),
        ("j a v", "a v", (0, 1, 0)),
        ("a b c d e f", "x a b c d e", (0, 1, 1)),
        ("sh ay r ay k a", "sh y r a k ay", (3, 0, 0)),
    )

    def test_counts_are_the_edit_distance_and_the_steps_rebuild_both_sides(self):
        for ref, ours, expected in self.CASES:
            with self.subTest(ref=ref, ours=ours):
                ref, ours = ref.split(), ours.split()
                steps = alignment.align(ref, ours)
                counts = alignment.ErrorCounts().add(steps)
                self.assertEqual((counts.kinds[SUBSTITUTION], counts.kinds[DELETION], counts.kinds[INSERTION]),
                                 expected)
                self.assertEqual(sides(steps), (ref, ours))
                self.assertEqual(counts.reference_phones, len(ref))
                for step in steps:
                    self.assertEqual(step.kind == MATCH, step.ref == step.ours)

    def test_equal_cost_alignments_prefer_pairing_the_phones(self):
        # Two substitutions cost as much as a deletion and an insertion.
        self.assertEqual(alignment.align(["a", "b"], ["b", "c"]),
                         [Step(SUBSTITUTION, "a", "b"), Step(SUBSTITUTION, "b", "c")])
        self.assertEqual(alignment.align(["t", "t"], ["t"]), [Step(DELETION, "t", None), Step(MATCH, "t", "t")])


class ErrorCountsTest(unittest.TestCase):
    def test_totals_rate_and_most_common_over_several_sentences(self):
        counts = alignment.ErrorCounts()
        counts.add(alignment.align("p ay k a z aa l a".split(), "p a k a z aa l ay".split()))
        counts.add(alignment.align("d ay m a".split(), "d a m a t".split()))
        self.assertEqual(counts.reference_phones, 12)
        self.assertEqual(counts.errors, 4)
        self.assertAlmostEqual(counts.rate, 4 / 12)
        self.assertEqual(counts.most_common(1), [(Step(SUBSTITUTION, "ay", "a"), 2)])
        self.assertEqual(counts.most_common(5, INSERTION), [(Step(INSERTION, None, "t"), 1)])
        self.assertEqual(counts.most_common(5, DELETION), [])

    def test_rate_without_reference_phones(self):
        self.assertEqual(alignment.ErrorCounts().rate, 0.0)
        self.assertEqual(alignment.ErrorCounts().add(alignment.align([], ["a"])).rate, float("inf"))


if __name__ == "__main__":
    unittest.main()
