"""What resources.db holds: every blob the engine configuration reads, for both
languages, and every table it queries, with the data file that fills each one.

Blob names use one backslash per separator, exactly as the engine asks for them.
The text file of a blob lives under data/ at the same path with "/" separators.
"""

from collections import namedtuple

Blob = namedtuple("Blob", "name format")
Column = namedtuple("Column", "name type")
Table = namedtuple("Table", "name columns source")

# Formats of the blobs; resourcedb.checks knows how to verify each one.
SIMPLE = "simple"                # one entry per line
PHRASE = "phrase"                # one phrase per line, words separated by blanks
STRESS_WORDS = "stress_words"    # word patterns with an optional "+" stress mark
CONTEXT_STRESS = "context_stress"  # stress patterns with left/right contexts
YO_WORDS = "yo_words"            # patterns written with exactly one "ё"
YO_CONTEXT = "yo_context"        # yo patterns with contexts
NOT_YO_CONTEXT = "not_yo_context"  # plain patterns with contexts
PRONUNCIATION = "pronunciation"  # "pattern = replacement" lines
ABBREVIATIONS = "abbreviations"  # abbreviation, form and preposition lines
WORD_FORMS_XML = "word_forms_xml"
VOICE = "voice"

BLOBS = (
    Blob("dictionaries\\abbreviations\\abbreviations_be.txt", ABBREVIATIONS),
    Blob("dictionaries\\abbreviations\\abbreviations_ru.txt", ABBREVIATIONS),
    Blob("dictionaries\\ag_words\\left_join_dict.txt", SIMPLE),
    Blob("dictionaries\\ag_words\\right_join_dict.txt", SIMPLE),
    Blob("dictionaries\\morphology\\prepositions_dict.txt", SIMPLE),
    Blob("dictionaries\\morphology\\word_forms_dict.xml", WORD_FORMS_XML),
    Blob("dictionaries\\morphology\\word_forms_dict_be.xml", WORD_FORMS_XML),
    Blob("dictionaries\\pronunciation\\EGO_ends_words_dict.txt", SIMPLE),
    Blob("dictionaries\\pronunciation\\OGO_ends_words_dict.txt", SIMPLE),
    Blob("dictionaries\\pronunciation\\forbid_o_to_a_dict.txt", SIMPLE),
    Blob("dictionaries\\pronunciation\\not_full_quality_o_dict.txt", SIMPLE),
    Blob("dictionaries\\pronunciation\\preserve_double_consonants_dict.txt", SIMPLE),
    Blob("dictionaries\\pronunciation\\pronunciation_dict.txt", PRONUNCIATION),
    Blob("dictionaries\\stress_be\\user_isolated_word_dict.txt", STRESS_WORDS),
    Blob("dictionaries\\stress_ru\\stressed_suffix_dict.txt", SIMPLE),
    Blob("dictionaries\\stress_ru\\user_context_dict.txt", CONTEXT_STRESS),
    Blob("dictionaries\\stress_ru\\user_isolated_word_dict.txt", STRESS_WORDS),
    Blob("dictionaries\\syntagma_determination\\conjunctions_dict.txt", PHRASE),
    Blob("dictionaries\\syntagma_determination\\divisor_conjunctions_dict.txt", SIMPLE),
    Blob("dictionaries\\syntagma_determination\\indivisible_phrases_dict.txt", PHRASE),
    Blob("dictionaries\\syntagma_determination\\intermediate_level_verbs_dict.txt", PHRASE),
    Blob("dictionaries\\syntagma_determination\\modal_verbs_dict.txt", SIMPLE),
    Blob("dictionaries\\syntagma_determination\\parenthesis_dict.txt", PHRASE),
    Blob("dictionaries\\syntagma_determination\\special_questions_dict.txt", PHRASE),
    Blob("dictionaries\\syntagma_determination\\vocatives_dict.txt", PHRASE),
    Blob("dictionaries\\yo_words\\user_context_dict.txt", YO_CONTEXT),
    Blob("dictionaries\\yo_words\\user_dict.txt", YO_WORDS),
    Blob("dictionaries\\yo_words\\user_not_yo_context_dict.txt", NOT_YO_CONTEXT),
    Blob("voices\\st_be_kalvent.htsvoice", VOICE),
    Blob("voices\\st_ru_kalvent.htsvoice", VOICE),
)

# Voice files are looked up by the file name of their blob in a folder of
# voices: data/voices/ by default, or another one (the test voices).
VOICES_FOLDER = "voices"


def voice_file_name(name):
    """File name of a voice blob inside a folder of voices."""
    return name.rsplit("\\", 1)[-1]


# Stored when data/voices/ has no voice file yet, so that every configured blob
# exists; it is not a loadable voice, and synthesis with it fails until a real
# .htsvoice file is put into data/voices/.
PLACEHOLDER_VOICE = b"VELTRA PLACEHOLDER VOICE: no .htsvoice file in data/voices\n"

TEXT, INTEGER = "TEXT", "INTEGER"

_FORM_TEXT_COLUMNS = (
    "part_of_speech", "the_case", "gender", "animacy", "number", "aspect",
    "transitivity", "voice", "tense", "person", "comparision_degree", "proper_name",
    "adverb_type", "numeral_category", "pronoun_category_by_part_of_speech",
)
_FORM_FLAG_COLUMNS = ("is_imperative", "is_not_variable", "is_qualitative", "is_short",
                      "is_verb_infinitive")

# The first column of every table is its key: the column the engine's lookups select by.
TABLES = (
    Table("BrenzikStressWord", (Column("Value", TEXT), Column("Stress", INTEGER)),
          "stress_ru/brenzik_stress_word.tsv"),
    Table("OldStressBase", (Column("Value", TEXT), Column("Stress", INTEGER)),
          "old_stress/old_stress_base.tsv"),
    Table("OldStressEnding", (Column("Value", TEXT),),
          "old_stress/old_stress_ending.tsv"),
    Table("YoWord", (Column("Original", TEXT), Column("Replacement", INTEGER)),
          "yo/yo_word.tsv"),
    Table("BNCorpusStressWord", (Column("Value", TEXT), Column("Stress", INTEGER)),
          "stress_be/bn_corpus_stress_word.tsv"),
    Table("Lemma", (Column("value", TEXT), Column("paradigms", TEXT)),
          "morphology/lemma.tsv"),
    Table("Paradigm", (Column("paradigm_id", INTEGER), Column("rules", TEXT)),
          "morphology/paradigm.tsv"),
    Table("Form", (Column("form_id", INTEGER),)
          + tuple(Column(name, TEXT) for name in _FORM_TEXT_COLUMNS)
          + tuple(Column(name, INTEGER) for name in _FORM_FLAG_COLUMNS),
          "morphology/form.tsv"),
    Table("Prefix", (Column("value", TEXT),), "morphology/prefix.tsv"),
    Table("ChangablePrefix", (Column("value", TEXT),), "morphology/changable_prefix.tsv"),
)


# Blobs whose data file is named differently from the blob (the blob name is
# fixed by the engine's configuration).
_FILE_NAMES = {
    "dictionaries\\syntagma_determination\\special_questions_dict.txt":
        "dictionaries/syntagma_determination/question_words_dict.txt",
}


def blob_path(name):
    """Path of a blob's file relative to the data folder."""
    return _FILE_NAMES.get(name, name.replace("\\", "/"))

TABLES_BY_NAME = {table.name: table for table in TABLES}
