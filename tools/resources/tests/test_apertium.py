import unittest

import support  # noqa: F401  (import path)
from importers import apertium

# Two transducers as lt-print writes them: "from to input output weight" arcs,
# final states alone on a line, "--" between transducers. The first has a loop
# (state 3 back to 1) that must not make paths endless.
ATT = "\n".join([
    "0\t1\tд\tд\t0.000000\t",
    "1\t2\tо\tо\t0.000000\t",
    "2\t3\tм\tм\t0.000000\t",
    "3\t4\tε\t<n>\t0.000000\t",
    "3\t1\tа\tа\t0.000000\t",
    "4",
    "--",
    "0\t1\t5\t5\t0.000000\t",
    "1\t2\tε\t<num>\t0.000000\t",
    "2",
])


class PathsTest(unittest.TestCase):
    def test_every_section_epsilons_and_loops(self):
        self.assertEqual(sorted(apertium.paths(ATT)), [("5", "5<num>"), ("дом", "дом<n>")])


class LtProcLinesTest(unittest.TestCase):
    def test_output_lines_are_parsed(self):
        cases = (
            (apertium.translations, "^дом<n><m>/дом<n><m>/жилище<n><nt>$", ["дом<n><m>", "жилище<n><nt>"]),
            (apertium.translations, "^слова<n>/@слова<n>$", []),
            (apertium.generated, "Городе", ["городе"]),
            (apertium.generated, "#город<n><loc>", []),
            (apertium.generated, "", []),
            (apertium.lemma_key, "Книга<n><f><nn><pl><ins>", "книга<n>"),
        )
        for parse, line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(parse(line), expected)


if __name__ == "__main__":
    unittest.main()
