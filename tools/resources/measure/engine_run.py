"""Running veltra-say over a batch of text and reading its token dump and the
word stress warnings it logs."""

import bisect
import collections
import re
import subprocess

# The pipeline that ends just before word stress placement, so its words are as
# the stress search sees them (lower case, ё placed).
BEFORE_STRESS = "TextToMorphSyntagmas"
# The shortest pipeline that places word stress; it also normalises pronunciation.
WITH_STRESS = "TextToPhoneticSyntagmas"
# The text stage alone: words, numbers, Latin words and ё placement.
TEXT_STAGE = "TextToPhrases"

WORD = "Word"
PHONEMIC_WORD = "PhonemicWord"
POSITION = "Position"
UNSET_STRESS = "*"

Token = collections.namedtuple("Token", "type fields")
# position: where the word starts in the text, in code points (its last
# Position token); stress: letter index, or None when unset.
WordToken = collections.namedtuple("WordToken", "position type value stress")

_ESCAPE = re.compile(r"\\[\\trn]")
_UNESCAPED = {"\\\\": "\\", "\\t": "\t", "\\r": "\r", "\\n": "\n"}
_WARNING = r"^\[WRN\]\[WordStressPlacement\] "
_MISSING = re.compile(_WARNING + r"The '(.*)' word is missing in stress dictionaries "
                                 r"and stress can't be found by strict rules\.$")
_NO_RULES = re.compile(_WARNING + r"There are no heuristics stress rules for '(.*)' word\.$")
_ERROR = "[ERR]"
_XML_FAILURE = "Failed to load input buffer to xml."
# The engine reads its input as XML content, where these characters start markup
# or a reference; none of them is part of a word. Blanks keep every offset.
_MARKUP_CHARACTERS = str.maketrans("<>&", "   ")
# The XML reader turns every line end into a line feed; doing it first keeps the
# engine's offsets those of the text sent.
_LINE_ENDS = (("\r\n", "\n"), ("\r", "\n"))


class EngineFailure(Exception):
    """veltra-say failed, or its output cannot be read as expected."""


def parse_dump(lines):
    """[Token] of a `--dump tokens` output: per line a token type, then TAB-separated
    name=value fields whose backslash, tab and line ends are escaped."""
    tokens = []
    for line in lines:
        line = line.rstrip("\n")
        if not line:
            continue
        token_type, *fields = line.split("\t")
        values = {}
        for field in fields:
            name, separator, value = field.partition("=")
            if not separator:
                raise EngineFailure(f"dump field without '=': {line!r}")
            values[name] = _ESCAPE.sub(lambda match: _UNESCAPED[match.group()], value)
        tokens.append(Token(token_type, values))
    return tokens


def word_tokens(tokens):
    """[WordToken] of the Word and PhonemicWord tokens, in order."""
    words = []
    position = None
    for token in tokens:
        if token.type == POSITION:
            position = int(token.fields["value"])
        elif token.type in (WORD, PHONEMIC_WORD):
            stress = token.fields.get("stress", UNSET_STRESS)
            words.append(WordToken(position, token.type, token.fields["value"],
                                   None if stress == UNSET_STRESS else int(stress)))
    return words


def stress_warnings(lines):
    """(words missing in the dictionaries, words the heuristics had no rule for),
    from the engine log lines."""
    missing, no_rules = set(), set()
    for line in lines:
        for pattern, found in ((_MISSING, missing), (_NO_RULES, no_rules)):
            match = pattern.match(line.rstrip("\n"))
            if match:
                found.add(match.group(1))
    return missing, no_rules


def plain_text(text):
    """The text with line feeds for line ends and the markup characters blanked,
    so that the engine reads it as text."""
    for line_end, line_feed in _LINE_ENDS:
        text = text.replace(line_end, line_feed)
    return text.translate(_MARKUP_CHARACTERS)


def batches(lines, limit=200_000):
    """Yield (text, line starts): the lines joined by line ends into texts of about
    limit characters at most (a longer line makes a text of its own), with the
    offset of each line in its text."""
    text, starts, size = [], [], 0
    for line in lines:
        if text and size + len(line) > limit:
            yield "\n".join(text), starts
            text, starts, size = [], [], 0
        starts.append(size)
        text.append(line)
        size += len(line) + 1
    if text:
        yield "\n".join(text), starts


def error_lines(log):
    """The Error lines of an engine log."""
    return [line for line in log if line.startswith(_ERROR)]


def line_of(starts, position):
    """Index of the line that holds the offset position."""
    return bisect.bisect_right(starts, position) - 1


class Engine:
    """veltra-say with one database and language."""

    def __init__(self, program, database, language="ru"):
        self.program = program
        self.database = database
        self.language = language

    def run(self, text, pipeline):
        """(tokens, log lines) of one text through the pipeline; the text goes
        through standard input."""
        command = [self.program, "--db", self.database, "--lang", self.language,
                   "--pipeline", pipeline, "--dump", "tokens"]
        result = subprocess.run(command, input=text.encode("utf-8"), capture_output=True)
        log = result.stderr.decode("utf-8", "replace").splitlines()
        if result.returncode != 0:
            raise EngineFailure(f"{pipeline}: exit status {result.returncode}: {' | '.join(log[-5:])}")
        if any(_XML_FAILURE in line for line in log):
            raise EngineFailure(f"{pipeline}: the engine could not read the text as markup")
        return parse_dump(result.stdout.decode("utf-8").splitlines()), log
