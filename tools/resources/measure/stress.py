"""Where the engine's word stress came from, and which vowel it chose.

The word stress search takes, in order: a written ё, a single vowel, the stress
dictionaries, then (it warns) the Russian suffix heuristics and, when they have
no rule either (it warns again), the second vowel. The measured texts carry no
stress markup, and the context dictionaries are empty, so a word's source
follows from its text and the two warnings alone.
"""

import collections

from measure import engine_run
from resourcedb import letters

YO = "ё"
SINGLE_VOWEL = "single vowel"
NO_VOWEL = "no vowel"
DICTIONARY = "dictionary"
HEURISTICS = "heuristics"
DEFAULT = "second-vowel default"
UNSTRESSED = "left outside syntagmas"

SOURCES = (DICTIONARY, YO, SINGLE_VOWEL, NO_VOWEL, HEURISTICS, DEFAULT, UNSTRESSED)
# Sources that are neither a guess nor a failure.
KNOWN = frozenset((DICTIONARY, YO, SINGLE_VOWEL, NO_VOWEL))

# word: as the stress search saw it (lower case, ё placed); value, stress: the
# word and its letter index after pronunciation normalisation (stress None when
# unset); vowel: the 1-based number of the stressed vowel, or None.
StressedWord = collections.namedtuple("StressedWord", "position word value stress vowel source")


def stress_source(word, missing, no_rules):
    """The source of a Russian word's stress, given the words the engine warned about."""
    if YO in word:
        return YO
    vowels = len(letters.vowel_indexes(word))
    if vowels == 0:
        return NO_VOWEL
    if vowels == 1:
        return SINGLE_VOWEL
    if word in no_rules:
        return DEFAULT
    if word in missing:
        return HEURISTICS
    return DICTIONARY


def stressed_vowel(value, stress):
    """1-based number of the stressed vowel of a word, or None. Pronunciation
    normalisation may rewrite letters (что → што) but keeps the stress on the same
    vowel, so vowels are compared by number."""
    if stress is None:
        return None
    return letters.vowel_number_of_letter(value, stress)


def stress_words(engine, text):
    """[StressedWord] of a Russian text: its words before stress placement are
    paired in order with the stressed words of the stress pipeline."""
    before, _ = engine.run(text, engine_run.BEFORE_STRESS)
    after, log = engine.run(text, engine_run.WITH_STRESS)
    words = engine_run.word_tokens(before)
    stressed = engine_run.word_tokens(after)
    if [word.position for word in words] != [word.position for word in stressed]:
        raise engine_run.EngineFailure(
            f"{len(words)} words before stress placement, {len(stressed)} after, or at other places")
    missing, no_rules = engine_run.stress_warnings(log)
    result = []
    for word, done in zip(words, stressed):
        if done.type == engine_run.WORD:
            source = UNSTRESSED
        else:
            source = stress_source(word.value, missing, no_rules)
        result.append(StressedWord(word.position, word.value, done.value, done.stress,
                                   stressed_vowel(done.value, done.stress), source))
    return result


def marked(word, vowel):
    """The word with "+" after its vowel-th vowel, or the word when vowel is None."""
    index = letters.letter_index_of_vowel(word, vowel) if vowel else None
    return word if index is None else letters.mark_stress(word, index)
