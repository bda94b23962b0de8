"""Running the engine's command-line tool on a text and reading the phonemes
from its token dump."""

import subprocess

# The shortest pipeline whose result holds the final phonemes: letter-to-phoneme
# conversion followed by phoneme replacement.
PIPELINE = "TextToPhonemes"
PHONEME_TOKEN = "Phoneme"
PHONEME_FIELD = "value"
# The engine's warning for a text it cannot read as markup; it then drops the text.
MARKUP_FAILURE = "Failed to load input buffer to xml."


class EngineFailure(Exception):
    """veltra-say ended with a non-zero status, or dropped the text as bad markup."""


def phonemes_from_dump(lines):
    """The phoneme names of a `--dump tokens` output, in order. Each line is a
    token type followed by TAB-separated name=value fields."""
    phonemes = []
    for line in lines:
        token_type, *fields = line.rstrip("\n").split("\t")
        if token_type != PHONEME_TOKEN:
            continue
        values = dict(field.split("=", 1) for field in fields)
        if PHONEME_FIELD not in values:
            raise ValueError(f"phoneme token without a {PHONEME_FIELD}: {line.rstrip()!r}")
        phonemes.append(values[PHONEME_FIELD])
    return phonemes


def run_phonemes(veltra, database, text):
    """(phonemes, engine warning lines) of one text run through veltra-say. The
    text goes through standard input, so a text starting with a dash is never
    taken for an option."""
    command = [veltra, "--db", database, "--pipeline", PIPELINE, "--dump", "tokens"]
    result = subprocess.run(command, input=text, capture_output=True, encoding="utf-8")
    if result.returncode != 0:
        raise EngineFailure(f"exit status {result.returncode}: {result.stderr.strip()}")
    if MARKUP_FAILURE in result.stderr:
        raise EngineFailure("the engine could not read the text as markup")
    return phonemes_from_dump(result.stdout.splitlines()), result.stderr.splitlines()
