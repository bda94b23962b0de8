"""Pronunciation dictionary (dictionaries/pronunciation/pronunciation_dict.txt)
from our pattern list data/pronunciation/patterns.txt.

    cd tools/resources && /usr/bin/python3 -m importers.pronunciation_dict

The engine rewrites a word it finds in this dictionary and then applies none of
its spelling rules (ого → ово, тся → тса, …), so a pattern such as "скучн*"
would leave "скучного" with its г. Every pattern is therefore expanded into
the words of the Russian stress table it matches, each rewritten by the
pattern, then by those rules, and stressed on the same vowel as the word
("скучного = ску+шново"). The whole-word lines of the source come first, the
expansions next, and the patterns last, for words the table does not know.
"""

import os

from resourcedb import checks
from resourcedb.letters import RU_VOWELS, mark_stress, vowel_indexes
from importers import common

SOURCE = ("pronunciation", "patterns.txt")
TARGET = ("dictionaries", "pronunciation", "pronunciation_dict.txt")
HEADER = (
    "# Words whose pronunciation the letter rules do not produce from their spelling,",
    "# as \"pattern = replacement\" with \"+\" after the stressed letter. Made by",
    "# importers/pronunciation_dict.py from data/pronunciation/patterns.txt: its",
    "# whole words, its patterns expanded into the words of the Russian stress table",
    "# (with the ого/его/тся/ться and consonant-cluster rules already applied), and",
    "# the patterns themselves for other words. The first matching line wins.",
)

# Rewrites of word endings, then of every occurrence of a cluster, in the
# engine's order.
ENDING_RULES = (("ого", "ово"), ("его", "ево"), ("егося", "евося"), ("тся", "тса"),
                ("ться", "тся"), ("дцать", "ццать"))
CLUSTER_RULES = (("стск", "ск"), ("вств", "ств"), ("тск", "цк"), ("дск", "цк"), ("чш", "тш"),
                 ("нтств", "нств"))


def apply_rules(word, keeps_ogo, keeps_ego):
    """The word as the engine's spelling rules rewrite it (stress aside)."""
    for ending, replacement in ENDING_RULES:
        if not word.endswith(ending):
            continue
        if ending == "ого" and (word in keeps_ogo or word.endswith(("дорого", "строго"))):
            continue
        if ending == "его" and word in keeps_ego:
            continue
        word = word[: -len(ending)] + replacement
    for cluster, replacement in CLUSTER_RULES:
        while cluster in word:
            word = word.replace(cluster, replacement, 1)
    return word


def parse(line):
    pattern, replacement = (piece.strip() for piece in line.split("="))
    return pattern, replacement


def rewrite(word, pattern, replacement):
    """The word with the pattern's piece replaced, or None when the pattern does not match."""
    value = pattern.strip("*")
    if pattern.startswith("*") and pattern.endswith("*"):
        at = word.find(value)
    elif pattern.endswith("*"):
        at = 0 if word.startswith(value) else -1
    elif pattern.startswith("*"):
        at = len(word) - len(value) if word.endswith(value) else -1
    else:
        at = 0 if word == value else -1
    if at < 0:
        return None
    return word[:at] + replacement.replace("+", "") + word[at + len(value):]


def expand(patterns, stresses, keeps_ogo, keeps_ego):
    """Whole-word lines for every word of the stress table a pattern matches first."""
    lines = []
    pieces = [(pattern, replacement, pattern.strip("*")) for pattern, replacement in patterns]
    for word in sorted(stresses):
        for pattern, replacement, piece in pieces:
            if piece not in word:
                continue
            rewritten = rewrite(word, pattern, replacement)
            if rewritten is None:
                continue
            spoken = apply_rules(rewritten, keeps_ogo, keeps_ego)
            old_vowels, new_vowels = vowel_indexes(word), vowel_indexes(spoken, RU_VOWELS)
            if len(old_vowels) == len(new_vowels):
                stress = new_vowels[old_vowels.index(stresses[word])]
                lines.append(f"{word} = {mark_stress(spoken, stress)}")
            break
    return lines


def build(source_lines, stresses, keeps_ogo, keeps_ego):
    """The dictionary's entry lines from the source's entry lines."""
    entries = [parse(line) for line in source_lines]
    words = [f"{p} = {r}" for p, r in entries if "*" not in p]
    patterns = [(p, r) for p, r in entries if "*" in p]
    listed = {p for p, _ in entries if "*" not in p}
    table = {word: stress for word, stress in stresses.items() if word not in listed}
    return words + expand(patterns, table, keeps_ogo, keeps_ego) + [f"{p} = {r}" for p, r in patterns]


def _entries(*path):
    with open(common.data_path(*path), "rb") as stream:
        return [line for _, line in checks.entry_lines(stream.read())]


def main():
    stresses = common.read_stress_table(common.data_path("stress_ru", "brenzik_stress_word.tsv"))
    keeps_ogo = set(_entries("dictionaries", "pronunciation", "OGO_ends_words_dict.txt"))
    keeps_ego = set(_entries("dictionaries", "pronunciation", "EGO_ends_words_dict.txt"))
    lines = build(_entries(*SOURCE), stresses, keeps_ogo, keeps_ego)
    path = common.data_path(*TARGET)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as stream:
        stream.write("\n".join(HEADER + tuple(lines)) + "\n")
    print(f"lines: {len(lines)}")


if __name__ == "__main__":
    main()
