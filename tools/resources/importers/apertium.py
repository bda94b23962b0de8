"""Reading Apertium's compiled dictionaries (Debian apertium-bel-rus) through
lttoolbox (Debian lttoolbox, lttoolbox-dev): every word form an analyser knows,
and batch lookups with lt-proc."""

import collections
import os
import subprocess

from importers import common

PACKAGE_DIR = "usr/share/apertium/apertium-bel-rus"
COPYRIGHT = "usr/share/doc/apertium-bel-rus/copyright"
GPL = "/usr/share/common-licenses/GPL-3"
EPSILON = "ε"


def binary(source, name):
    """Path of a compiled dictionary, e.g. "rus-bel.automorf.bin", in the unpacked package."""
    return os.path.join(source, PACKAGE_DIR, name)


def paths(att_text):
    """Every (input, output) pair of a transducer printed by lt-print (AT&T format).

    The printout may hold several transducers separated by "--" lines; each
    starts in state 0. A path never visits a state twice, so loops (compounds,
    number patterns) add no endless paths.
    """
    for section in att_text.split("\n--\n"):
        arcs = collections.defaultdict(list)
        finals = set()
        for line in section.split("\n"):
            fields = line.split("\t")
            if len(fields) >= 4:
                arcs[int(fields[0])].append((int(fields[1]), fields[2], fields[3]))
            elif fields[0]:
                finals.add(int(fields[0]))
        stack = [(0, "", "", frozenset((0,)))]
        while stack:
            state, upper, lower, seen = stack.pop()
            if state in finals:
                yield upper, lower
            for target, symbol_in, symbol_out in arcs.get(state, ()):
                if target not in seen:
                    stack.append((target,
                                  upper + ("" if symbol_in == EPSILON else symbol_in),
                                  lower + ("" if symbol_out == EPSILON else symbol_out),
                                  seen | {target}))


def word_forms(analyser, letters):
    """{lower-case surface form: set of analyses} of an analyser, for the forms
    made only of the given letters (number and punctuation patterns fall out)."""
    printed = subprocess.run([common.require_tool("lt-print"), analyser], check=True,
                             capture_output=True, text=True).stdout
    forms = collections.defaultdict(set)
    for surface, analysis in paths(printed):
        surface = surface.lower()
        if surface and all(letter in letters for letter in surface):
            forms[surface].add(analysis)
    return forms


def lookup(mode, transducer, units):
    """Run lt-proc over lexical units ("lemma<tag>...") and return one output line per unit.

    mode: "-b" for a bilingual lookup (line "^unit/translation/...$"),
    "-g" for generation (the surface form, or "#unit" when it fails).
    """
    text = "".join(f"^{unit}$\n" for unit in units)
    output = subprocess.run([common.require_tool("lt-proc"), mode, transducer], input=text,
                            check=True, capture_output=True, text=True).stdout.split("\n")
    if len(output) < len(units):
        raise RuntimeError(f"lt-proc {mode} gave {len(output)} lines for {len(units)} units")
    return [line.strip() for line in output[:len(units)]]


def translations(line):
    """The translations in a bilingual lookup line "^source/target1/target2$"."""
    pieces = line.strip("^$").split("/")
    return [piece for piece in pieces[1:] if piece and not piece.startswith("@")]


def generated(line):
    """Surface forms of a generation line; none when generation failed."""
    if not line or line[0] in "#@*":
        return []
    return [form.lower() for form in line.split("/") if form]


def lemma_key(analysis):
    """The lexeme of an analysis: its lemma and first tag ("книга<n>")."""
    lemma, _, tags = analysis.partition("<")
    return lemma.lower() + "<" + tags.split(">", 1)[0] + ">"
