"""Measures what the engine makes of resources.db, through the built veltra-say:
stress coverage of real Russian text, stress accuracy against an independent
source, ё restoration, and every pipeline of both languages on a sample.

    apt-get download fortunes-ru festvox-ru mueller7accent-dict
    for p in fortunes-ru festvox-ru mueller7accent-dict; do dpkg -x ${p}_*.deb /tmp/$p; done
    npm pack eyo-kernel@4.0.1 && mkdir /tmp/eyo && tar xzf eyo-kernel-4.0.1.tgz -C /tmp/eyo
    cd tools/resources && /usr/bin/python3 -m measure.pipeline_quality \\
        --fortunes /tmp/fortunes-ru/usr/share/games/fortunes/ru --halves --festvox /tmp/festvox-ru \\
        --mueller /tmp/mueller7accent-dict --eyo /tmp/eyo/package --without-old-stress --pipelines

veltra-say and the database default to those of build/. Each figure runs when
its source is given. --halves measures the fortunes at even and at odd positions
apart as well as whole: the even ones served to choose the words of our own
stress list, the odd ones are held out. The texts go to the engine in batches,
one prompt, fortune or list word per line; a list word is followed by a full
stop so that it stays a phrase of its own. Words are compared by the number of
their stressed vowel, since pronunciation normalisation rewrites some letters.
"""

import argparse
import collections
import os
import re
import shutil
import tempfile
import time

from importers import eyo_yo
from measure import corpora, engine_run, stress
from resourcedb import layout, letters, tsv, writer

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
PIPELINE_SOURCE = os.path.join("engine", "lib", "aggregator", "aggregator", "pipeline.cpp")
_PIPELINE_ENTRY = re.compile(r'\{"(\w+)", PL_\w+\}')
# Speech output needs a voice, which the database does not have yet.
NOT_CHECKED_PIPELINES = ("TextToSpeech",)
SAMPLES = {
    "ru": "Ещё 25 ёлок стояли у дороги в 1999 году, а мы сказали: hello! Что это за замок?",
    "be": "Добры дзень! У нашым садзе 25 яблынь, і ўсе яны цвітуць. Што гэта?",
}
OLD_STRESS_TABLES = ("OldStressBase", "OldStressEnding")
YO_EXCLUDED = os.path.join("yo", "excluded.tsv")

TEXT, NUMBER, LATIN, OTHER = "text words", "number words", "Latin words", "other"
FORTUNES = "fortunes-ru"
# With --halves: the fortunes at even positions were used to choose the words of
# data/stress_ru/added_stress.tsv; those at odd positions are held out.
FORTUNES_HALVES = ("fortunes-ru, even fortunes (used to choose words)", "fortunes-ru, odd fortunes (held out)")


def origin(text, position):
    """What a word token was made from: the character of the text it starts at."""
    letter = text[position] if position is not None and 0 <= position < len(text) else ""
    if letter.lower() in letters.RU_LETTERS:
        return TEXT
    if letter.isdigit():
        return NUMBER
    if letter.isascii() and letter.isalpha():
        return LATIN
    return OTHER


def percent(part, whole):
    return f"{100.0 * part / whole:.1f}%" if whole else "-"


class CorpusStress:
    """Stress sources of the word tokens of a corpus."""

    def __init__(self):
        self.counts = collections.Counter()      # (origin, source): tokens
        self.readings = collections.Counter()    # text words: (word, vowel, source): tokens
        self.uncovered = collections.defaultdict(collections.Counter)  # origin: {word: tokens}
        self.uncovered_lower = collections.Counter()  # text words without a known stress written in lower case

    def add(self, text, words):
        for word in words:
            kind = origin(text, word.position)
            self.counts[kind, word.source] += 1
            if word.source not in stress.KNOWN:
                self.uncovered[kind][word.word] += 1
            if kind == TEXT:
                self.readings[word.word, word.vowel, word.source] += 1
                if word.source not in stress.KNOWN and text[word.position].islower():
                    self.uncovered_lower[word.word] += 1

    def tokens(self, kind, sources=stress.SOURCES):
        return sum(self.counts[kind, source] for source in sources)

    @classmethod
    def combined(cls, parts):
        """The counts of several measured texts together."""
        result = cls()
        for part in parts:
            result.counts.update(part.counts)
            result.readings.update(part.readings)
            for kind, words in part.uncovered.items():
                result.uncovered[kind].update(words)
            result.uncovered_lower.update(part.uncovered_lower)
        return result

    def frequency(self):
        found = collections.Counter()
        for (word, _, _), count in self.readings.items():
            found[word] += count
        return found


def measure_corpus(engine, texts):
    result = CorpusStress()
    for text, _ in engine_run.batches(engine_run.plain_text(text) for text in texts):
        result.add(text, stress.stress_words(engine, text))
    return result


def isolated_words(engine, words, pipeline=None):
    """{word: [WordToken] or [StressedWord]} of list words run one per line, each
    followed by a full stop. With a pipeline, its word tokens; without, the
    stressed words."""
    found = {}
    lines = [engine_run.plain_text(word) + "." for word in words]
    listed = iter(words)
    for text, starts in engine_run.batches(lines):
        batch = [next(listed) for _ in starts]
        if pipeline:
            tokens, _ = engine.run(text, pipeline)
            tokens = engine_run.word_tokens(tokens)
        else:
            tokens = stress.stress_words(engine, text)
        for word in batch:
            found[word] = []
        for token in tokens:
            found[batch[engine_run.line_of(starts, token.position)]].append(token)
    return found


class ReferenceStress:
    """Our stress of the reference words, by source."""

    def __init__(self, reference):
        self.skipped = collections.Counter()
        self.measured = {}
        for word, index in reference.items():
            if stress.YO in word:
                self.skipped["with ё"] += 1
            elif len(letters.vowel_indexes(word)) < 2:
                self.skipped["one vowel or none"] += 1
            else:
                self.measured[word] = letters.vowel_number_of_letter(word, index)
        self.results = {}     # word: StressedWord
        self.split = []       # words the engine did not read as one word

    def run(self, engine):
        for word, tokens in isolated_words(engine, sorted(self.measured)).items():
            if len(tokens) == 1:
                self.results[word] = tokens[0]
            else:
                self.split.append(word)

    def by_source(self):
        """{source: (words, agreeing with the reference)}."""
        counts = collections.defaultdict(lambda: [0, 0])
        for word, result in self.results.items():
            counts[result.source][0] += 1
            counts[result.source][1] += result.vowel == self.measured[word]
        return {source: tuple(pair) for source, pair in counts.items()}

    def wrong(self, source):
        return {word: result for word, result in self.results.items()
                if result.source == source and result.vowel != self.measured[word]}

    def rewritten_vowels(self):
        """Words whose pronunciation rewriting changed the number of vowels."""
        return [word for word, result in self.results.items()
                if len(letters.vowel_indexes(result.value)) != len(letters.vowel_indexes(result.word))]


def running_text_agreement(corpus, reference):
    """{source: (tokens, agreeing)} over the corpus text tokens whose word the
    reference stresses (two or more vowels, no ё)."""
    counts = collections.defaultdict(lambda: [0, 0])
    for (word, vowel, source), count in corpus.readings.items():
        wanted = reference.measured.get(word)
        if wanted is not None:
            counts[source][0] += count
            counts[source][1] += count * (vowel == wanted)
    return {source: tuple(pair) for source, pair in counts.items()}


class YoRestoration:
    """ё placed by the engine in the е spellings of eyo-kernel's lists."""

    def __init__(self, engine, safe, not_safe):
        self.safe_total = len(safe)
        self.restored, self.other_yo, self.missed = [], [], []
        spellings = {word: eyo_yo.to_plain(written) for word, written in safe.items()}
        found = isolated_words(engine, sorted(set(spellings.values())), engine_run.TEXT_STAGE)
        for word, spelling in spellings.items():
            got = "-".join(token.value for token in found[spelling])
            if got == word:
                self.restored.append(word)
            elif stress.YO in got:
                self.other_yo.append((word, got))
            else:
                self.missed.append(word)
        plain = sorted({eyo_yo.to_plain(written) for written in not_safe.values()})
        self.not_safe_total = len(plain)
        found = isolated_words(engine, plain, engine_run.TEXT_STAGE)
        self.wrong = [(word, "-".join(token.value for token in found[word])) for word in plain
                      if any(stress.YO in token.value for token in found[word])]


def read_yo_exclusions(data_dir):
    path = os.path.join(data_dir, YO_EXCLUDED)
    if not os.path.exists(path):
        return {}
    _, rows = tsv.read(path)
    return dict(rows)


def build_without_old_stress(data_dir, folder):
    """A database built from a copy of the data with the stem and ending tables emptied."""
    copy = os.path.join(folder, "data")
    shutil.copytree(data_dir, copy)
    for name in OLD_STRESS_TABLES:
        table = layout.TABLES_BY_NAME[name]
        path = tsv.find(os.path.join(copy, table.source))
        if path:
            os.remove(path)
        tsv.write(os.path.join(copy, table.source), [column.name for column in table.columns], [],
                  comments=("Emptied to measure the database without this table.",))
    database = os.path.join(folder, "resources.db")
    writer.build(copy, database)
    return database


def pipeline_names(source):
    """The pipeline names of the engine's enumeration table, in its order."""
    return _PIPELINE_ENTRY.findall(source)


def check_pipelines(program, database, names):
    """[(language, pipeline, problem or "")] for every pipeline but speech output."""
    results = []
    for language, sample in SAMPLES.items():
        engine = engine_run.Engine(program, database, language)
        for name in names:
            if name in NOT_CHECKED_PIPELINES:
                continue
            try:
                _, log = engine.run(sample, name)
                problem = " | ".join(engine_run.error_lines(log))
            except engine_run.EngineFailure as failure:
                problem = str(failure)
            results.append((language, name, problem))
    return results


# Report ---------------------------------------------------------------------

def print_corpus(name, corpus, top):
    text_tokens = corpus.tokens(TEXT)
    needing = corpus.tokens(TEXT, (stress.DICTIONARY, stress.HEURISTICS, stress.DEFAULT, stress.UNSTRESSED))
    known = corpus.tokens(TEXT, stress.KNOWN)
    print(f"\n## Coverage: {name}")
    print(f"word tokens of the text: {text_tokens}; made from numbers: {corpus.tokens(NUMBER)}, "
          f"from Latin words: {corpus.tokens(LATIN)}, other: {corpus.tokens(OTHER)}")
    print("text word tokens by source: " + ", ".join(
        f"{source} {corpus.counts[TEXT, source]}" for source in stress.SOURCES))
    print(f"stress known (dictionary, ё, one vowel, none needed): {known} of {text_tokens} "
          f"= {percent(known, text_tokens)}")
    print(f"words of two or more vowels without ё found in a dictionary: "
          f"{corpus.counts[TEXT, stress.DICTIONARY]} of {needing} "
          f"= {percent(corpus.counts[TEXT, stress.DICTIONARY], needing)}")
    lower = sum(corpus.uncovered_lower.values())
    print(f"text word tokens without a known stress: {text_tokens - known}, written with a capital: "
          f"{text_tokens - known - lower}, in lower case: {lower}")
    print(f"most frequent {TEXT} without a known stress: " + ", ".join(
        f"{word} {count}" for word, count in corpus.uncovered[TEXT].most_common(top)))
    print(f"most frequent of them written in lower case: " + ", ".join(
        f"{word} {count}" for word, count in corpus.uncovered_lower.most_common(top)))
    for kind in (NUMBER, LATIN):
        total = corpus.tokens(kind)
        print(f"{kind}: stress known for {corpus.tokens(kind, stress.KNOWN)} of {total} "
              f"= {percent(corpus.tokens(kind, stress.KNOWN), total)}; without: " + ", ".join(
                  f"{word} {count}" for word, count in corpus.uncovered[kind].most_common(top)))


def print_reference(reference, frequency, top):
    by_source = reference.by_source()
    print("\n## Stress against mueller7accent-dict")
    print(f"reference words: {len(reference.measured) + sum(reference.skipped.values())}; skipped: "
          + ", ".join(f"{reason} {count}" for reason, count in sorted(reference.skipped.items()))
          + f"; measured: {len(reference.measured)}; not read as one word: {len(reference.split)}")
    for source in stress.SOURCES:
        if source in by_source:
            words, agreeing = by_source[source]
            print(f"{source}: {words} words, {agreeing} as the reference = {percent(agreeing, words)}")
    rewritten = reference.rewritten_vowels()
    print(f"words whose pronunciation rewriting changed their number of vowels: {len(rewritten)} "
          + " ".join(rewritten[:top]))
    for source in (stress.DICTIONARY, stress.YO, stress.HEURISTICS):
        wrong = reference.wrong(source)
        ranked = sorted(wrong, key=lambda word: (-frequency[word], word))[:top]
        print(f"{source}, differing from the reference (ours / reference, corpus frequency): " + ", ".join(
            f"{stress.marked(result.word, result.vowel)} / "
            f"{stress.marked(word, reference.measured[word])} {frequency[word]}"
            for word, result in ((word, wrong[word]) for word in ranked)))


def print_running_text(agreement):
    print("corpus text tokens whose word the reference stresses: " + ", ".join(
        f"{source} {agreeing} of {tokens} = {percent(agreeing, tokens)}"
        for source, (tokens, agreeing) in sorted(agreement.items())))


def print_yo(yo, exclusions, top):
    print("\n## ё restoration (eyo-kernel)")
    print(f"safe list words: {yo.safe_total}; restored: {len(yo.restored)} = "
          f"{percent(len(yo.restored), yo.safe_total)}; another ё: {len(yo.other_yo)}; "
          f"left with е: {len(yo.missed)}")
    reasons = collections.Counter(exclusions.get(word, "not explained by the importer")
                                  for word in yo.missed + [word for word, _ in yo.other_yo])
    print("not restored, by the importer's reason: " + ", ".join(
        f"{reason} {count}" for reason, count in reasons.most_common()))
    unexplained = [word for word in yo.missed if word not in exclusions]
    print("not restored, not explained: " + " ".join(unexplained[:top]))
    print("another ё: " + " ".join(f"{word}/{got}" for word, got in yo.other_yo[:top]))
    print(f"not_safe list spellings: {yo.not_safe_total}; wrongly given ё: {len(yo.wrong)} "
          + " ".join(f"{word}/{got}" for word, got in yo.wrong[:top]))


def print_old_stress(full, without):
    print("\n## Without OldStressBase and OldStressEnding")
    for name, corpus in full["corpora"].items():
        other = without["corpora"][name]
        for label, result in (("with", corpus), ("without", other)):
            known = result.tokens(TEXT, stress.KNOWN)
            print(f"{name}, {label} the stem tables: stress known for {known} of "
                  f"{result.tokens(TEXT)} text word tokens = {percent(known, result.tokens(TEXT))}")
    if full["reference"] is not None:
        for label, result in (("with", full["reference"]), ("without", without["reference"])):
            words, agreeing = result.by_source().get(stress.DICTIONARY, (0, 0))
            print(f"mueller7accent-dict, {label} the stem tables: {words} words from a dictionary, "
                  f"{agreeing} as the reference = {percent(agreeing, words)}")
        changed = [word for word, result in full["reference"].results.items()
                   if word in without["reference"].results
                   and result.vowel != without["reference"].results[word].vowel]
        right = [sum(result.results[word].vowel == result.measured[word] for word in changed)
                 for result in (full["reference"], without["reference"])]
        print(f"reference words whose stress the stem tables change: {len(changed)}; "
              f"right with the tables: {right[0]}, without them: {right[1]}")


def measure_all(engine, texts, mueller):
    """Measures every text and the reference. The fortunes measured in halves are
    also counted whole, first."""
    result = {"corpora": {}, "reference": None}
    measured = {name: measure_corpus(engine, records) for name, records in texts.items()}
    if all(name in measured for name in FORTUNES_HALVES):
        result["corpora"][FORTUNES] = CorpusStress.combined(measured[name] for name in FORTUNES_HALVES)
    result["corpora"].update(measured)
    if mueller is not None:
        result["reference"] = ReferenceStress(mueller)
        result["reference"].run(engine)
    return result


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--say", default=os.path.join(REPO, "build", "bin", "veltra-say"),
                        help="the veltra-say program (default: build/bin/veltra-say)")
    parser.add_argument("--db", default=os.path.join(REPO, "build", "resources.db"),
                        help="the database (default: build/resources.db)")
    parser.add_argument("--data", default=os.path.join(REPO, "data"),
                        help="the data folder the database was built from (default: data/)")
    parser.add_argument("--fortunes", help="folder of the fortunes-ru files")
    parser.add_argument("--halves", action="store_true",
                        help="also measure the fortunes at even and at odd positions apart")
    parser.add_argument("--festvox", help="folder festvox-ru was unpacked into")
    parser.add_argument("--mueller", help="folder mueller7accent-dict was unpacked into")
    parser.add_argument("--eyo", help="the unpacked package/ folder of eyo-kernel")
    parser.add_argument("--without-old-stress", action="store_true",
                        help="measure again with a database built without the stem and ending tables")
    parser.add_argument("--pipelines", action="store_true",
                        help="run every pipeline but speech output in both languages on a sample")
    parser.add_argument("--top", type=int, default=30, help="how many words to list per finding")
    args = parser.parse_args(argv)
    started = time.time()
    engine = engine_run.Engine(args.say, args.db)

    texts = {}
    if args.fortunes:
        fortunes = corpora.read_fortunes(args.fortunes)
        if args.halves:
            texts.update(zip(FORTUNES_HALVES, corpora.alternate_halves(fortunes)))
        else:
            texts[FORTUNES] = fortunes
    if args.festvox:
        texts["festvox-ru"] = corpora.read_festvox(args.festvox)
    mueller = corpora.read_mueller(args.mueller) if args.mueller else None
    full = measure_all(engine, texts, mueller)
    frequency = collections.Counter()
    for name, corpus in full["corpora"].items():
        count = len(fortunes) if name == FORTUNES else len(texts[name])
        print_corpus(f"{name} ({count} texts)", corpus, args.top)
        if name not in FORTUNES_HALVES:
            frequency.update(corpus.frequency())
    if full["reference"] is not None:
        print_reference(full["reference"], frequency, args.top)
        for name, corpus in full["corpora"].items():
            print(f"{name}: ", end="")
            print_running_text(running_text_agreement(corpus, full["reference"]))
    if args.eyo:
        safe, not_safe = corpora.read_eyo(args.eyo)
        print_yo(YoRestoration(engine, safe, not_safe), read_yo_exclusions(args.data), args.top)
    if args.without_old_stress:
        with tempfile.TemporaryDirectory(prefix="veltra-measure-") as folder:
            variant = engine_run.Engine(args.say, build_without_old_stress(args.data, folder))
            print_old_stress(full, measure_all(variant, texts, mueller))
    if args.pipelines:
        print("\n## Pipelines")
        with open(os.path.join(REPO, PIPELINE_SOURCE), encoding="utf-8") as stream:
            names = pipeline_names(stream.read())
        for language, name, problem in check_pipelines(args.say, args.db, names):
            print(f"{language} {name}: {problem or 'ok'}")
        print("not run: " + ", ".join(NOT_CHECKED_PIPELINES) + " (no voice yet)")
    print(f"\nmeasured in {time.time() - started:.0f} s")


if __name__ == "__main__":
    main()
