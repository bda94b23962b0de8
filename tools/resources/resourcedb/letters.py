"""Vowel letters of the two languages and stress positions counted in letters."""

RU_VOWELS = frozenset("аеёиоуыэюя")
BE_VOWELS = frozenset("аеёіоуыэюя")
RU_LETTERS = frozenset("абвгдеёжзийклмнопрстуфхцчшщъыьэюя")
# Belarusian words may hold an apostrophe (сям'я).
BE_LETTERS = frozenset("абвгдеёжзійклмнопрстуўфхцчшыьэюя'")


def vowel_indexes(word, vowels=RU_VOWELS):
    """Indexes (0-based, in code points) of the vowel letters of a word."""
    return [i for i, letter in enumerate(word) if letter in vowels]


def letter_index_of_vowel(word, vowel_number, vowels=RU_VOWELS):
    """Letter index of the vowel_number-th vowel (1-based), or None when the word has fewer."""
    indexes = vowel_indexes(word, vowels)
    if 1 <= vowel_number <= len(indexes):
        return indexes[vowel_number - 1]
    return None


def vowel_number_of_letter(word, index, vowels=RU_VOWELS):
    """1-based number of the vowel at a letter index, or None when the letter is no vowel."""
    if not 0 <= index < len(word) or word[index] not in vowels:
        return None
    return sum(1 for letter in word[:index] if letter in vowels) + 1


def mark_stress(word, index):
    """The word with "+" after its stressed letter, the notation of the text dictionaries."""
    return word[: index + 1] + "+" + word[index + 1:]
