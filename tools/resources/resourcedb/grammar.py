"""Names of the engine's word-form attributes, as the word forms XML and the
morphology tables spell them (case-sensitive; "*" means "not specified")."""

PART_OF_SPEECH = ("noun", "adjective", "pronoun", "verb", "participle", "adverbialParticiple",
                  "numeral", "adverb", "preposition", "conjunction", "interjection", "particle")
CASE = ("nominative", "genitive", "dative", "accusative", "instrumental", "prepositional",
        "vocative")
GENDER = ("masculine", "feminine", "neuter", "common")
ANIMACY = ("animated", "inanimated")
NUMBER = ("singular", "plural")
ASPECT = ("perfective", "imperfective")
TRANSITIVITY = ("transitive", "intransitive")
VOICE = ("active", "passive")
TENSE = ("past", "present", "future")
PERSON = ("first", "second", "third", "impersonal")
COMPARISION_DEGREE = ("comparative", "superlative")
PROPER_NAME = ("name", "surname", "patronymic")
ADVERB_TYPE = ("interrogative", "relative")
NUMERAL_CATEGORY = ("cardinal", "ordinal", "collective")
PRONOUN_CATEGORY = ("noun", "adjective", "adverb")
