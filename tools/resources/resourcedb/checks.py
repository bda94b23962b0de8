"""Checks of the text dictionaries and the word forms XML against the rules the
engine applies when it loads them.

The engine refuses its whole configuration over one malformed line, so the
builder runs the same rules first and names the file and line at fault. It is
stricter in two ways that catch data mistakes the engine would load silently:
a stress entry must mark a stress, and a stress mark must follow a vowel.
"""

import re
import xml.etree.ElementTree as ElementTree

from . import grammar, layout
from .letters import RU_VOWELS, BE_VOWELS

_VOWELS = RU_VOWELS | BE_VOWELS
YO = "ё"


class DataError(ValueError):
    """A data file that the engine would refuse to load."""


def entry_lines(data):
    """The kept lines of a text dictionary: (line number, trimmed text).

    Lines end at CR or LF (a pair of break characters ends one line), a UTF-8
    byte order mark is dropped, and empty lines and "#" comments are skipped.
    """
    text = data.decode("utf-8")
    if text.startswith("\ufeff"):
        text = text[1:]
    for number, line in enumerate(text.replace("\r\n", "\n").replace("\r", "\n").split("\n"), 1):
        line = line.strip(" \t")
        if line and not line.startswith("#"):
            yield number, line


def check_cutting_word(text):
    if text == "**":
        raise DataError(f"a word can't be '**': '{text}'")
    if "*" in text[1:-1]:
        raise DataError(f"wildcards only at the beginning and the end of a word: '{text}'")


def _check_stress_mark(text, required):
    if text.startswith("+"):
        raise DataError(f"a stress mark can't stand first: '{text}'")
    if text.count("+") > 1:
        raise DataError(f"several stress marks: '{text}'")
    if "+" in text:
        stressed = text[text.index("+") - 1]
        if stressed.lower() not in _VOWELS:
            raise DataError(f"the stress mark follows a consonant: '{text}'")
    elif required:
        raise DataError(f"no stress mark: '{text}'")


def check_stress_pattern(text):
    _check_stress_mark(text, required=True)
    check_cutting_word(text.replace("+", ""))


def check_yo_word(text):
    if text.count(YO) != 1:
        raise DataError(f"a yo word needs exactly one 'ё': '{text}'")
    check_cutting_word(text)


def _check_context(text):
    if not text:
        return
    for variant in text.split(","):
        words = variant.split()
        if not words:
            raise DataError(f"empty context variant: '{text}'")
        for word in words:
            check_cutting_word(word)


def split_by_context(line):
    """Split an entry line into (left context, word, right context) texts."""
    left, right = "", ""
    body_start, body_end = 0, len(line)
    if line.startswith("("):
        close = line.find(")")
        if close < 0:
            raise DataError(f"wrong format of left context: '{line}'")
        left, body_start = line[1:close], close + 1
    if line.endswith(")"):
        open_ = line.rfind("(")
        if open_ < 0:
            raise DataError(f"wrong format of right context: '{line}'")
        right, body_end = line[open_ + 1:-1], open_
    word = line[body_start:body_end].strip()
    if not word:
        raise DataError(f"context word is empty: '{line}'")
    _check_context(left)
    _check_context(right)
    return left, word, right


def _check_pronunciation(line):
    pieces = line.split("=")
    if len(pieces) != 2:
        raise DataError(f"a pronunciation line needs exactly one '=': '{line}'")
    pattern, replacement = (piece.strip() for piece in pieces)
    check_cutting_word(pattern)
    _check_stress_mark(replacement, required=False)


ABBREVIATION_CONTEXTS = ("after-number", "after-number-alone", "after-year", "before-number", "anywhere")
_WRITTEN_ABBREVIATION = re.compile(r"^[^\W\d_]+[.-]?( ?[^\W\d_]+[.-]?)*$")


def _check_abbreviation_fields(fields):
    written, context, expansion, end = fields
    if not _WRITTEN_ABBREVIATION.match(written) or written != written.lower():
        raise DataError(f"an abbreviation is lower-case letters, '.', '-' and blanks: '{written}'")
    _check_name(context, ABBREVIATION_CONTEXTS, "abbreviation context")
    if not expansion.strip() or expansion != " ".join(expansion.split()):
        raise DataError(f"an expansion is words separated by single blanks: '{expansion}'")
    _check_name(end, ("end", "-"), "sentence end")


_ABBREVIATION_KINDS = {
    "abbreviation": (4, _check_abbreviation_fields),
    "form": (3, lambda fields: _check_name(fields[1], grammar.CASE, "case")),
    "preposition": (2, lambda fields: _check_name(fields[1], grammar.CASE, "case")),
}


def _check_abbreviation_line(line):
    kind, *fields = line.split("\t")
    if kind not in _ABBREVIATION_KINDS:
        raise DataError(f"unknown kind of abbreviation line '{kind}'")
    count, check = _ABBREVIATION_KINDS[kind]
    if len(fields) != count or not all(fields):
        raise DataError(f"a '{kind}' line has {count} fields after its kind: '{line}'")
    check(fields)


_LINE_CHECKS = {
    layout.SIMPLE: lambda line: None,
    layout.PHRASE: lambda line: None,
    layout.STRESS_WORDS: check_stress_pattern,
    layout.CONTEXT_STRESS: lambda line: check_stress_pattern(split_by_context(line)[1]),
    layout.YO_WORDS: check_yo_word,
    layout.YO_CONTEXT: lambda line: check_yo_word(split_by_context(line)[1]),
    layout.NOT_YO_CONTEXT: lambda line: check_cutting_word(split_by_context(line)[1]),
    layout.PRONUNCIATION: _check_pronunciation,
    layout.ABBREVIATIONS: _check_abbreviation_line,
}


def _require(node, tag, owner):
    child = node.find(tag)
    if child is None:
        raise DataError(f"no '{tag}' in '{owner}'")
    return child


def _check_name(value, names, what):
    if value not in names:
        raise DataError(f"unknown {what} name '{value}'")


def check_word_forms_xml(data):
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        raise DataError(f"xml parse error: {error}") from None
    if root.tag != "root":
        raise DataError("the document element is not 'root'")
    optional = {"gender": grammar.GENDER, "numeralCategory": grammar.NUMERAL_CATEGORY,
                "number": grammar.NUMBER}
    for unit in root:
        if unit.tag != "unit":
            raise DataError(f"'root' holds a '{unit.tag}' element")
        init_form = _require(unit, "initForm", "unit").text or ""
        _check_name(_require(unit, "partOfSpeech", init_form).text, grammar.PART_OF_SPEECH,
                    "part of speech")
        for form in _require(unit, "formsList", init_form):
            if form.tag != "form":
                raise DataError(f"'formsList' of '{init_form}' holds a '{form.tag}' element")
            value = _require(form, "value", init_form).text or ""
            for tag, names in optional.items():
                node = form.find(tag)
                if node is not None:
                    _check_name(node.text, names, tag)
            for case in form.findall("caseList/*"):
                if case.tag != "case":
                    raise DataError(f"'caseList' of '{init_form}' form '{value}' holds '{case.tag}'")
                _check_name(case.text, grammar.CASE, "case")


def check_blob(blob, data):
    """Raise DataError, naming the blob and line, when the engine would refuse the blob."""
    if blob.format == layout.VOICE:
        return
    if blob.format == layout.WORD_FORMS_XML:
        try:
            check_word_forms_xml(data)
        except DataError as error:
            raise DataError(f"{blob.name}: {error}") from None
        return
    check_line = _LINE_CHECKS[blob.format]
    for number, line in entry_lines(data):
        try:
            check_line(line)
        except DataError as error:
            raise DataError(f"{blob.name}:{number}: {error}") from None


def split_rules(rules):
    """The (ending, form id, prefix) rules of a paradigm, parsed the way the engine does."""
    pieces = [piece for piece in rules[1:-1].split("]") if piece]
    parsed = []
    for index, piece in enumerate(pieces):
        parts = (piece if index == 0 else piece[2:]).split(",")
        if len(parts) != 3 or not parts[1].isdigit():
            raise DataError(f"rule '{piece}' of '{rules}' is not [ending,form id,prefix]")
        parsed.append((parts[0], int(parts[1]), parts[2]))
    return parsed


def check_morphology(lemmas, paradigms, forms, changeable_prefixes):
    """Every paradigm a stem names exists, every rule parses and names an existing
    form, and every rule prefix is a changeable prefix."""
    paradigm_ids = {paradigm_id for paradigm_id, _ in paradigms}
    form_ids = {row[0] for row in forms}
    for stem, ids in lemmas:
        for paradigm_id in ids.split(","):
            if not paradigm_id.isdigit() or int(paradigm_id) not in paradigm_ids:
                raise DataError(f"stem '{stem}' names a missing paradigm '{paradigm_id}'")
    for paradigm_id, rules in paradigms:
        for _, form_id, prefix in split_rules(rules):
            if form_id not in form_ids:
                raise DataError(f"paradigm {paradigm_id} names a missing form {form_id}")
            if prefix and prefix not in changeable_prefixes:
                raise DataError(f"paradigm {paradigm_id} names an unknown prefix '{prefix}'")
    for row in forms:
        if not row[1]:
            raise DataError(f"form {row[0]} has no part of speech")
