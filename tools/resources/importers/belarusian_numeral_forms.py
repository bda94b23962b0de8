"""Word forms XML of the Belarusian number words (dictionaries/morphology/word_forms_dict_be.xml).

    cd tools/resources && /usr/bin/python3 -m importers.belarusian_numeral_forms

The same tables as importers/numeral_forms.py, written from Belarusian
grammar. The number reader builds a number from its words named as in
Russian (пять, тысяча); here each such name lists the Belarusian forms
(пяць, пяці, пяццю), so that declining the number says it in Belarusian.
Belarusian counts with two, three and four in the nominative plural (дзве
тысячы, тры мільёны, два працэнты); the reader knows that rule.

Belarusian has no morphology tables here, so the nouns a number is read by
carry their own forms: the unit nouns, the noun that takes an ordinal (год,
its forms of an ordinal), and endings (-амі, -ах, ...) that show the case of
any plural noun or adjective after a number (з 3 сябрамі → з трыма
сябрамі), or the gender of a noun in the nominative singular (1 кніга → адна
кніга). The forms are our own tables.
"""

from importers.numeral_forms import ACC, DAT, GEN, INS, NOM, PREP, _by_case, _hundreds, build_document, write


def _oblique_i(nominative, oblique, instrumental):
    """Numerals declined like пяць: one form in genitive, dative and prepositional."""
    return _by_case(nominative, oblique, oblique, nominative, instrumental, oblique)


PLAIN = {
    "ноль": _by_case("нуль", "нуля", "нулю", "нуль", "нулём", "нулі"),
    "три": _by_case("тры", "трох", "тром", "тры", "трыма", "трох"),
    "четыре": _by_case("чатыры", "чатырох", "чатыром", "чатыры", "чатырма", "чатырох"),
    "пять": _oblique_i("пяць", "пяці", "пяццю"),
    "шесть": _oblique_i("шэсць", "шасці", "шасцю"),
    "семь": _oblique_i("сем", "сямі", "сямю"),
    "восемь": _oblique_i("восем", "васьмі", "васьмю"),
    "девять": _oblique_i("дзевяць", "дзевяці", "дзевяццю"),
    "десять": _oblique_i("дзесяць", "дзесяці", "дзесяццю"),
    "одиннадцать": _oblique_i("адзінаццаць", "адзінаццаці", "адзінаццаццю"),
    "двенадцать": _oblique_i("дванаццаць", "дванаццаці", "дванаццаццю"),
    "тринадцать": _oblique_i("трынаццаць", "трынаццаці", "трынаццаццю"),
    "четырнадцать": _oblique_i("чатырнаццаць", "чатырнаццаці", "чатырнаццаццю"),
    "пятнадцать": _oblique_i("пятнаццаць", "пятнаццаці", "пятнаццаццю"),
    "шестнадцать": _oblique_i("шаснаццаць", "шаснаццаці", "шаснаццаццю"),
    "семнадцать": _oblique_i("сямнаццаць", "сямнаццаці", "сямнаццаццю"),
    "восемнадцать": _oblique_i("васемнаццаць", "васемнаццаці", "васемнаццаццю"),
    "девятнадцать": _oblique_i("дзевятнаццаць", "дзевятнаццаці", "дзевятнаццаццю"),
    "двадцать": _oblique_i("дваццаць", "дваццаці", "дваццаццю"),
    "тридцать": _oblique_i("трыццаць", "трыццаці", "трыццаццю"),
    "сорок": _oblique_i("сорак", "сарака", "сарака"),
    "пятьдесят": _oblique_i("пяцьдзясят", "пяцідзесяці", "пяццюдзесяццю"),
    "шестьдесят": _oblique_i("шэсцьдзясят", "шасцідзесяці", "шасцюдзесяццю"),
    "семьдесят": _oblique_i("семдзесят", "сямідзесяці", "сямюдзесяццю"),
    "восемьдесят": _oblique_i("восемдзесят", "васьмідзесяці", "васьмюдзесяццю"),
    "девяносто": _oblique_i("дзевяноста", "дзевяноста", "дзевяноста"),
    "сто": _oblique_i("сто", "ста", "ста"),
    "двести": _hundreds("дзвесце", "двухсот", "двумстам", "двумастамі", "двухстах"),
    "триста": _hundreds("трыста", "трохсот", "тромстам", "трымастамі", "трохстах"),
    "четыреста": _hundreds("чатырыста", "чатырохсот", "чатыромстам", "чатырмастамі", "чатырохстах"),
    "пятьсот": _hundreds("пяцьсот", "пяцісот", "пяцістам", "пяццюстамі", "пяцістах"),
    "шестьсот": _hundreds("шэсцьсот", "шасцісот", "шасцістам", "шасцюстамі", "шасцістах"),
    "семьсот": _hundreds("сямсот", "сямісот", "сямістам", "сямюстамі", "сямістах"),
    "восемьсот": _hundreds("васемсот", "васьмісот", "васьмістам", "васьмюстамі", "васьмістах"),
    "девятьсот": _hundreds("дзевяцьсот", "дзевяцісот", "дзевяцістам", "дзевяццюстамі", "дзевяцістах"),
}

_TWO = _by_case("два", "двух", "двум", "два", "двума", "двух")
GENDERED = {
    "один": [
        ("masculine", _by_case("адзін", "аднаго", "аднаму", "адзін", "адным", "адным")),
        ("feminine", _by_case("адна", "адной", "адной", "адну", "адной", "адной")),
        ("neuter", _by_case("адно", "аднаго", "аднаму", "адно", "адным", "адным")),
    ],
    "два": [
        (None, _TWO),
        ("masculine", _TWO),
        ("feminine", _by_case("дзве", "дзвюх", "дзвюм", "дзве", "дзвюма", "дзвюх")),
        ("neuter", _TWO),
    ],
}


def _masculine(nominative, stem, prepositional, plural_genitive=None):
    """A masculine noun of the hard declension: мільён, працэнт (працэнце), метр (метры)."""
    return ("masculine", [
        ("singular", _by_case(nominative, stem + "а", stem + "у", nominative, stem + "ам", prepositional)),
        ("plural", _by_case(stem + "ы", plural_genitive or stem + "аў", stem + "ам", stem + "ы", stem + "амі",
                            stem + "ах")),
    ])


def _feminine(stem, plural_ending, dative, plural_genitive):
    """A feminine noun in -а: гадзіна (гадзіне), капейка (капейцы, капейкі)."""
    return ("feminine", [
        ("singular", _by_case(stem + "а", stem + plural_ending, dative, stem + "у", stem + "ай", dative)),
        ("plural", _by_case(stem + plural_ending, plural_genitive, stem + "ам", stem + plural_ending,
                            stem + "амі", stem + "ах")),
    ])


CLASS_WORDS = {
    "тысяча": ("feminine", [
        ("singular", _by_case("тысяча", "тысячы", "тысячы", "тысячу", "тысячай", "тысячы")),
        ("plural", _by_case("тысячы", "тысяч", "тысячам", "тысячы", "тысячамі", "тысячах")),
    ]),
    "миллион": _masculine("мільён", "мільён", "мільёне"),
    "миллиард": _masculine("мільярд", "мільярд", "мільярдзе"),
    "триллион": _masculine("трыльён", "трыльён", "трыльёне"),
}

# Preposition -> the cases it governs, first the case of a bare number after it.
PREPOSITIONS = {}
for _cases, _words in (
        ((GEN,), ("без", "для", "да", "ад", "каля", "ля", "пасля", "з-за", "з-пад", "акрамя", "апрача",
                  "сярод", "замест", "супраць", "міма", "уздоўж", "унутры", "вакол", "накшталт", "дзеля",
                  "паводле", "звыш", "з-паміж")),
        ((GEN, INS, ACC), ("з", "са")),
        ((DAT,), ("дзякуючы", "насустрач", "насуперак")),
        ((ACC,), ("пра", "праз", "цераз")),
        ((ACC, PREP), ("у", "ў", "ва", "на")),
        ((ACC, DAT, PREP), ("па",)),
        ((ACC, INS), ("за", "пад")),
        ((INS,), ("над", "перад", "паміж")),
        ((PREP, ACC), ("аб", "аба")),
        ((PREP,), ("пры",))):
    for _word in _words:
        PREPOSITIONS[_word] = _cases


# The vowels of an adjective's endings: of -ы, of -ая, of -ага, -ай and
# -ае, of -ую. An unstressed ending has а where a stressed one has о.
_HARD = ("ы", "а", "а", "у")
_SOFT = ("і", "я", "я", "ю")
_STRESSED = ("ы", "а", "о", "у")
_STRESSED_VELAR = ("і", "а", "о", "у")


def _adjective(stem, vowels=_HARD):
    """An ordinal declined as an adjective: пяты, трэці, саракавы, другі."""
    y, a, o, u = (stem + vowel for vowel in vowels)
    return [
        ("masculine", "singular", _by_case(y, o + "га", o + "му", y, y + "м", y + "м")),
        ("feminine", "singular", _by_case(a + "я", o + "й", o + "й", u + "ю", o + "й", o + "й")),
        ("neuter", "singular", _by_case(o + "е", o + "га", o + "му", o + "е", y + "м", y + "м")),
        (None, "plural", _by_case(y + "я", y + "х", y + "м", y + "я", y + "мі", y + "х")),
    ]


ORDINALS = {
    "ноль": _adjective("нуляв", _STRESSED), "один": _adjective("перш"),
    "два": _adjective("друг", _STRESSED_VELAR), "три": _adjective("трэц", _SOFT),
    "четыре": _adjective("чацвёрт"), "пять": _adjective("пят"), "шесть": _adjective("шост"),
    "семь": _adjective("сём"), "восемь": _adjective("восьм"), "девять": _adjective("дзявят"),
    "десять": _adjective("дзясят"), "одиннадцать": _adjective("адзінаццат"),
    "двенадцать": _adjective("дванаццат"), "тринадцать": _adjective("трынаццат"),
    "четырнадцать": _adjective("чатырнаццат"), "пятнадцать": _adjective("пятнаццат"),
    "шестнадцать": _adjective("шаснаццат"), "семнадцать": _adjective("сямнаццат"),
    "восемнадцать": _adjective("васемнаццат"), "девятнадцать": _adjective("дзевятнаццат"),
    "двадцать": _adjective("дваццат"), "тридцать": _adjective("трыццат"),
    "сорок": _adjective("саракав", _STRESSED), "пятьдесят": _adjective("пяцідзясят"),
    "шестьдесят": _adjective("шасцідзясят"), "семьдесят": _adjective("сямідзясят"),
    "восемьдесят": _adjective("васьмідзясят"), "девяносто": _adjective("дзевяност"), "сто": _adjective("сот"),
    "двести": _adjective("двухсот"), "триста": _adjective("трохсот"), "четыреста": _adjective("чатырохсот"),
    "пятьсот": _adjective("пяцісот"), "шестьсот": _adjective("шасцісот"), "семьсот": _adjective("сямісот"),
    "восемьсот": _adjective("васьмісот"), "девятьсот": _adjective("дзевяцісот"),
}

ORDINAL_NOUNS = ("год",)
ORDINAL_NOUN_FORMS = {"год": ("masculine", [
    ("singular", _by_case("год", "года", "году", "год", "годам", "годзе")),
    ("plural", _by_case("гады", "гадоў", "гадам", "гады", "гадамі", "гадах")),
])}

UNIT_NOUNS = {
    "працэнт": _masculine("працэнт", "працэнт", "працэнце"),
    "градус": _masculine("градус", "градус", "градусе"),
    "долар": _masculine("долар", "долар", "долары"),
    "даляр": _masculine("даляр", "даляр", "даляры"),
    "цэнт": _masculine("цэнт", "цэнт", "цэнце"),
    "фунт": _masculine("фунт", "фунт", "фунце"),
    "рубель": ("masculine", [
        ("singular", _by_case("рубель", "рубля", "рублю", "рубель", "рублём", "рублі")),
        ("plural", _by_case("рублі", "рублёў", "рублям", "рублі", "рублямі", "рублях")),
    ]),
    "еўра": ("masculine", [(number, [("еўра", [NOM, GEN, DAT, ACC, INS, PREP])])
                           for number in ("singular", "plural")]),
    "капейка": _feminine("капейк", "і", "капейцы", "капеек"),
    "кіламетр": _masculine("кіламетр", "кіламетр", "кіламетры"),
    "метр": _masculine("метр", "метр", "метры"),
    "сантыметр": _masculine("сантыметр", "сантыметр", "сантыметры"),
    "міліметр": _masculine("міліметр", "міліметр", "міліметры"),
    "кілаграм": _masculine("кілаграм", "кілаграм", "кілаграме"),
    "грам": _masculine("грам", "грам", "граме"),
    "літр": _masculine("літр", "літр", "літры"),
    "гадзіна": _feminine("гадзін", "ы", "гадзіне", "гадзін"),
    "хвіліна": _feminine("хвілін", "ы", "хвіліне", "хвілін"),
    "секунда": _feminine("секунд", "ы", "секундзе", "секунд"),
    "тона": _feminine("тон", "ы", "тоне", "тон"),
    # The class words after a number as the words of тыс., млн, млрд, трлн.
    "тысяча": CLASS_WORDS["тысяча"],
    "мільён": CLASS_WORDS["миллион"],
    "мільярд": CLASS_WORDS["миллиард"],
    "трыльён": CLASS_WORDS["триллион"],
}

# Endings that show a word's reading after a number. Plural: the dative,
# instrumental and prepositional of nouns and adjectives, which no other
# plural form shares (the genitive -ых of adjectives is also their
# prepositional, so it shows nothing). Singular nominative: -а and -я of
# feminine nouns, -о of neuter ones (a neuter in unstressed -а, месца, is
# read as feminine).
ENDINGS = {}
for _ending, _reading in (
        (("-ам", "-ям"), ("noun", None, "plural", [DAT])),
        (("-амі", "-ямі", "-мі"), ("noun", None, "plural", [INS])),
        (("-ах", "-ях"), ("noun", None, "plural", [PREP])),
        (("-ым", "-ім"), ("adjective", None, "plural", [DAT])),
        (("-ымі", "-імі"), ("adjective", None, "plural", [INS])),
        (("-а", "-я"), ("noun", "feminine", "singular", [NOM])),
        (("-о",), ("noun", "neuter", "singular", [NOM]))):
    for _word in _ending:
        ENDINGS[_word] = _reading


def build_belarusian_document():
    return build_document(PLAIN, GENDERED, CLASS_WORDS, ORDINALS, PREPOSITIONS, ORDINAL_NOUNS, UNIT_NOUNS,
                          ORDINAL_NOUN_FORMS, ENDINGS)


def main():
    write(build_belarusian_document(), "dictionaries", "morphology", "word_forms_dict_be.xml")


if __name__ == "__main__":
    main()
