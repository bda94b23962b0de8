"""Word forms XML of the Russian number words (dictionaries/morphology/word_forms_dict.xml).

    cd tools/resources && /usr/bin/python3 -m importers.numeral_forms

The number reader builds every number from the words below in their initial
form, then inflects them through this file: each word by case; один and два by
case and gender (the thousands take the feminine, the digit-by-digit reading
takes два without gender); the class words тысяча, миллион, миллиард, триллион
by case and number. A form lists every case it serves, so a target with any
case of a declined numeral finds exactly one form.

The ordinals of the words that can end a number (четвёртый, сотый, тысячный)
are listed under the cardinal word by gender, number and case. A number that
ends in a class word makes one ordinal of its last group and the class word
(двухтысячный, двадцатиоднотысячный): each number word's form of an ordinal
without gender, number or case is the part it gives to such a word.

More entries tell how a number is read in context.

- Prepositions (part of speech preposition) have three forms, the preposition
  itself: one lists the cases it governs; one, of a cardinal, the case a number
  after it takes when the noun after the number does not show one (с 5 до 7 →
  с пяти до семи, через 2000 → через две тысячи); one, of an ordinal, the case
  of a year or a date after it (в 2024 г. → в 2024 году, на 1 сентября → на
  первое).
- Nouns before which a number is an ordinal (год, век, съезд) have a form of
  an ordinal without case, and their own singular forms as forms of an ordinal
  by case (в 2024 год → в 2024 году, where «год» stands for «г.»).
- Nouns after which a Roman numeral is an ordinal (глава IV → глава четвёртая)
  have a form of an ordinal in the nominative of the gender it takes.
- Rulers' names (Пётр, Екатерина) have forms of an ordinal by gender and case
  without number: a Roman numeral after one is its ordinal (Екатерине II →
  второй).
- The months have a form of an ordinal in the genitive, neuter: a day before
  it is a neuter ordinal (1 марта → первого марта).
- Words after which a date names the day (сегодня 1 марта → первое марта) have
  a form of an ordinal in the nominative.
- Unit nouns (part of speech noun: процент, градус, рубль, ...) have their
  forms by gender, case and number, so that a unit word after a number agrees
  with it (50 процент → пятьдесят процентов).

The forms are our own tables.
"""

import os
import xml.etree.ElementTree as ElementTree

from importers import common

NOM, GEN, DAT, ACC, INS, PREP = ("nominative", "genitive", "dative", "accusative",
                                 "instrumental", "prepositional")


def _by_case(nom, gen, dat, acc, ins, prep):
    """Forms of one paradigm as (value, cases), cases merged where the value repeats."""
    cases = {}
    for case, value in zip((NOM, GEN, DAT, ACC, INS, PREP), (nom, gen, dat, acc, ins, prep)):
        cases.setdefault(value, []).append(case)
    return list(cases.items())


def _oblique_i(word, ins):
    """Numerals declined like пять: -и in genitive, dative and prepositional."""
    oblique = word[:-1] + "и"
    return _by_case(word, oblique, oblique, word, ins, oblique)


def _tens(nom, oblique, ins):
    return _by_case(nom, oblique, oblique, nom, ins, oblique)


def _hundreds(nom, gen, dat, ins, prep):
    return _by_case(nom, gen, dat, nom, ins, prep)


# Word -> list of (gender or None, number or None, [(value, cases)]).
PLAIN = {
    "ноль": _by_case("ноль", "ноля", "нолю", "ноль", "нолём", "ноле"),
    "три": _by_case("три", "трёх", "трём", "три", "тремя", "трёх"),
    "четыре": _by_case("четыре", "четырёх", "четырём", "четыре", "четырьмя", "четырёх"),
    "пять": _oblique_i("пять", "пятью"),
    "шесть": _oblique_i("шесть", "шестью"),
    "семь": _oblique_i("семь", "семью"),
    "восемь": _by_case("восемь", "восьми", "восьми", "восемь", "восемью", "восьми"),
    "девять": _oblique_i("девять", "девятью"),
    "десять": _oblique_i("десять", "десятью"),
    "одиннадцать": _oblique_i("одиннадцать", "одиннадцатью"),
    "двенадцать": _oblique_i("двенадцать", "двенадцатью"),
    "тринадцать": _oblique_i("тринадцать", "тринадцатью"),
    "четырнадцать": _oblique_i("четырнадцать", "четырнадцатью"),
    "пятнадцать": _oblique_i("пятнадцать", "пятнадцатью"),
    "шестнадцать": _oblique_i("шестнадцать", "шестнадцатью"),
    "семнадцать": _oblique_i("семнадцать", "семнадцатью"),
    "восемнадцать": _oblique_i("восемнадцать", "восемнадцатью"),
    "девятнадцать": _oblique_i("девятнадцать", "девятнадцатью"),
    "двадцать": _oblique_i("двадцать", "двадцатью"),
    "тридцать": _oblique_i("тридцать", "тридцатью"),
    "сорок": _tens("сорок", "сорока", "сорока"),
    "пятьдесят": _tens("пятьдесят", "пятидесяти", "пятьюдесятью"),
    "шестьдесят": _tens("шестьдесят", "шестидесяти", "шестьюдесятью"),
    "семьдесят": _tens("семьдесят", "семидесяти", "семьюдесятью"),
    "восемьдесят": _tens("восемьдесят", "восьмидесяти", "восемьюдесятью"),
    "девяносто": _tens("девяносто", "девяноста", "девяноста"),
    "сто": _tens("сто", "ста", "ста"),
    "двести": _hundreds("двести", "двухсот", "двумстам", "двумястами", "двухстах"),
    "триста": _hundreds("триста", "трёхсот", "трёмстам", "тремястами", "трёхстах"),
    "четыреста": _hundreds("четыреста", "четырёхсот", "четырёмстам", "четырьмястами",
                           "четырёхстах"),
    "пятьсот": _hundreds("пятьсот", "пятисот", "пятистам", "пятьюстами", "пятистах"),
    "шестьсот": _hundreds("шестьсот", "шестисот", "шестистам", "шестьюстами", "шестистах"),
    "семьсот": _hundreds("семьсот", "семисот", "семистам", "семьюстами", "семистах"),
    "восемьсот": _hundreds("восемьсот", "восьмисот", "восьмистам", "восемьюстами",
                           "восьмистах"),
    "девятьсот": _hundreds("девятьсот", "девятисот", "девятистам", "девятьюстами",
                           "девятистах"),
}

_TWO = _by_case("два", "двух", "двум", "два", "двумя", "двух")
GENDERED = {
    "один": [
        ("masculine", _by_case("один", "одного", "одному", "один", "одним", "одном")),
        ("feminine", _by_case("одна", "одной", "одной", "одну", "одной", "одной")),
        ("neuter", _by_case("одно", "одного", "одному", "одно", "одним", "одном")),
    ],
    "два": [
        (None, _TWO),
        ("masculine", _TWO),
        ("feminine", _by_case("две", "двух", "двум", "две", "двумя", "двух")),
        ("neuter", _TWO),
    ],
}


def _masculine_class(word):
    return [
        ("singular", _by_case(word, word + "а", word + "у", word, word + "ом", word + "е")),
        ("plural", _by_case(word + "ы", word + "ов", word + "ам", word + "ы", word + "ами",
                            word + "ах")),
    ]


CLASS_WORDS = {
    "тысяча": ("feminine", [
        ("singular", _by_case("тысяча", "тысячи", "тысяче", "тысячу", "тысячей", "тысяче")
         + [("тысячью", [INS])]),
        ("plural", _by_case("тысячи", "тысяч", "тысячам", "тысячи", "тысячами", "тысячах")),
    ]),
    "миллион": ("masculine", _masculine_class("миллион")),
    "миллиард": ("masculine", _masculine_class("миллиард")),
    "триллион": ("masculine", _masculine_class("триллион")),
}


# Preposition -> the cases it governs, first the case a bare number after it
# stands in when the noun after the number does not show its case.
PREPOSITIONS = {}
for _cases, _words in (
        ((GEN,), ("без", "безо", "для", "до", "из", "изо", "из-за", "из-под", "от", "ото", "у", "около", "возле",
                  "вокруг", "после", "кроме", "среди", "вместо", "против", "мимо", "вдоль", "внутри", "вне",
                  "ради", "сверх", "накануне", "напротив", "посреди", "помимо", "насчёт", "вследствие", "вроде",
                  "свыше", "порядка", "близ")),
        ((GEN, INS, ACC), ("с", "со")),
        ((DAT,), ("к", "ко", "благодаря", "согласно", "вопреки", "навстречу", "подобно")),
        ((ACC,), ("про", "через", "сквозь", "спустя", "включая")),
        ((ACC, PREP), ("в", "во", "на", "об")),
        ((ACC, DAT, PREP), ("по",)),
        ((ACC, INS), ("за", "под", "подо")),
        ((INS,), ("над", "надо", "перед", "передо", "пред", "между", "меж")),
        ((PREP, ACC), ("о", "обо")),
        ((PREP,), ("при",))):
    for _word in _words:
        PREPOSITIONS[_word] = _cases


def _adjective(stem, masculine_nominative="ый"):
    """An ordinal declined as a hard adjective (пятый; второй with its stressed -ой)."""
    return [
        ("masculine", "singular", _by_case(stem + masculine_nominative, stem + "ого", stem + "ому",
                                           stem + masculine_nominative, stem + "ым", stem + "ом")),
        ("feminine", "singular", _by_case(stem + "ая", stem + "ой", stem + "ой", stem + "ую", stem + "ой",
                                          stem + "ой")),
        ("neuter", "singular", _by_case(stem + "ое", stem + "ого", stem + "ому", stem + "ое", stem + "ым",
                                        stem + "ом")),
        (None, "plural", _by_case(stem + "ые", stem + "ых", stem + "ым", stem + "ые", stem + "ыми", stem + "ых")),
    ]


_THIRD = [
    ("masculine", "singular", _by_case("третий", "третьего", "третьему", "третий", "третьим", "третьем")),
    ("feminine", "singular", _by_case("третья", "третьей", "третьей", "третью", "третьей", "третьей")),
    ("neuter", "singular", _by_case("третье", "третьего", "третьему", "третье", "третьим", "третьем")),
    (None, "plural", _by_case("третьи", "третьих", "третьим", "третьи", "третьими", "третьих")),
]

# The ordinal of the last word of a number (две тысячи двадцать четвёртый),
# by the cardinal word: its forms by gender, number and case.
ORDINALS = {
    "ноль": _adjective("нулев", "ой"), "один": _adjective("перв"), "два": _adjective("втор", "ой"), "три": _THIRD,
    "четыре": _adjective("четвёрт"), "пять": _adjective("пят"), "шесть": _adjective("шест", "ой"),
    "семь": _adjective("седьм", "ой"), "восемь": _adjective("восьм", "ой"), "девять": _adjective("девят"),
    "сорок": _adjective("сороков", "ой"), "пятьдесят": _adjective("пятидесят"),
    "шестьдесят": _adjective("шестидесят"), "семьдесят": _adjective("семидесят"),
    "восемьдесят": _adjective("восьмидесят"), "девяносто": _adjective("девяност"), "сто": _adjective("сот"),
    "двести": _adjective("двухсот"), "триста": _adjective("трёхсот"), "четыреста": _adjective("четырёхсот"),
    "пятьсот": _adjective("пятисот"), "шестьсот": _adjective("шестисот"), "семьсот": _adjective("семисот"),
    "восемьсот": _adjective("восьмисот"), "девятьсот": _adjective("девятисот"),
    "тысяча": _adjective("тысячн"), "миллион": _adjective("миллионн"), "миллиард": _adjective("миллиардн"),
    "триллион": _adjective("триллионн"),
}
# десятый … девятнадцатый, двадцатый, тридцатый: the cardinal without its ь.
for _word in ("десять", "одиннадцать", "двенадцать", "тринадцать", "четырнадцать", "пятнадцать", "шестнадцать",
              "семнадцать", "восемнадцать", "девятнадцать", "двадцать", "тридцать"):
    ORDINALS[_word] = _adjective(_word[:-1])

# The part each number word gives to the ordinal of a number that ends in a
# class word: its genitive (двухтысячный, пятимиллионный), but одно, сто and
# девяносто (двадцатиоднотысячный, стотысячный).
COMBINING = {"один": "одно", "два": "двух", "сто": "сто", "девяносто": "девяносто"}
for _word, _forms in PLAIN.items():
    COMBINING.setdefault(_word, next(value for value, cases in _forms if GEN in cases))
del COMBINING["ноль"]

# Nouns a number before is the ordinal of (в 2024 году → двадцать четвёртом,
# XXI век → двадцать первый), with their singular forms by case: a noun in
# its initial form (год, as «г.» is read) takes the ordinal's case.
ORDINAL_NOUN_FORMS = {
    "год": ("masculine", [("singular", _by_case("год", "года", "году", "год", "годом", "году"))]),
    "век": ("masculine", [("singular", _by_case("век", "века", "веку", "век", "веком", "веке"))]),
    "столетие": ("neuter", [("singular", _by_case("столетие", "столетия", "столетию", "столетие", "столетием",
                                                  "столетии"))]),
    "тысячелетие": ("neuter", [("singular", _by_case("тысячелетие", "тысячелетия", "тысячелетию",
                                                     "тысячелетие", "тысячелетием", "тысячелетии"))]),
    "съезд": ("masculine", [("singular", _by_case("съезд", "съезда", "съезду", "съезд", "съездом", "съезде"))]),
}
ORDINAL_NOUNS = tuple(ORDINAL_NOUN_FORMS)

# Nouns after which a Roman numeral is an ordinal in the nominative of the
# noun's gender (глава IV → глава четвёртая, том II → том второй).
NUMBERED_NOUNS = {
    "глава": "feminine", "том": "masculine", "часть": "feminine", "раздел": "masculine",
    "статья": "feminine", "пункт": "masculine", "параграф": "masculine", "книга": "feminine",
    "выпуск": "masculine", "класс": "masculine", "тип": "masculine", "акт": "masculine",
    "сезон": "masculine", "серия": "feminine", "таблица": "feminine", "приложение": "neuter",
}

# The months in the genitive: a day number before one is a neuter ordinal.
MONTHS = {
    "январь": "января", "февраль": "февраля", "март": "марта", "апрель": "апреля", "май": "мая",
    "июнь": "июня", "июль": "июля", "август": "августа", "сентябрь": "сентября",
    "октябрь": "октября", "ноябрь": "ноября", "декабрь": "декабря",
}



def _name(nom, gen, dat, acc, ins, prep, gender="masculine"):
    return (gender, _by_case(nom, gen, dat, acc, ins, prep))


def _hard_name(name):
    """A man's name ending in a hard consonant: Иван, Ивана, ..."""
    return _name(name, name + "а", name + "у", name + "а", name + "ом", name + "е")


def _j_name(stem):
    """A man's name in -й: Николай, Николая, ..."""
    return _name(stem + "й", stem + "я", stem + "ю", stem + "я", stem + "ем", stem + "е")


def _ij_name(stem):
    """A man's name in -ий: Василий, Василия, ..., Василии."""
    return _name(stem + "ий", stem + "ия", stem + "ию", stem + "ия", stem + "ием", stem + "ии")


def _a_name(stem):
    """A woman's name in -а: Екатерина, Екатерины, ..."""
    return _name(stem + "а", stem + "ы", stem + "е", stem + "у", stem + "ой", stem + "е", "feminine")


def _ija_name(stem):
    """A woman's name in -ия: Мария, Марии, ..."""
    return _name(stem + "ия", stem + "ии", stem + "ии", stem + "ию", stem + "ией", stem + "ии", "feminine")


# The names of rulers and popes a Roman numeral after which is their ordinal
# (Пётр I → Пётр первый, Екатерине II → Екатерине второй), by gender and case.
NAMES = dict(
    [(name, _hard_name(name)) for name in (
        "александр", "иван", "людовик", "генрих", "карл", "фридрих", "вильгельм", "эдуард", "ричард",
        "филипп", "владислав", "ярослав", "мстислав", "святослав", "всеволод", "борис", "константин",
        "роман", "стефан", "сигизмунд", "густав", "франциск", "иоанн", "бенедикт", "михаил", "фёдор",
        "георг", "яков", "оттон", "казимир", "болеслав", "владимир", "олег")]
    + [(stem + "й", _j_name(stem)) for stem in ("никола", "алексе", "андре")]
    + [(stem + "ий", _ij_name(stem)) for stem in ("васил", "дмитр", "григор", "георг", "юр", "пи", "иннокент")]
    + [(stem + "а", _a_name(stem)) for stem in ("екатерин", "елизавет", "анн")]
    + [(stem + "ия", _ija_name(stem)) for stem in ("мар", "виктор")]
    + [("пётр", _name("пётр", "петра", "петру", "петра", "петром", "петре")),
       ("павел", _name("павел", "павла", "павлу", "павла", "павлом", "павле")),
       ("лев", _name("лев", "льва", "льву", "льва", "львом", "льве"))])

# Words after which a date names the day and stands in the nominative.
DAY_NAMING_WORDS = ("сегодня", "завтра", "вчера", "послезавтра", "позавчера")

# The case of a year or a date after a preposition where it is not the case
# of a bare number after it (в 2024 г. → в две тысячи двадцать четвёртом году).
ORDINAL_CASES = {"в": PREP, "во": PREP}

# What the Russian reading of ordinals looks up beside the forms: the parts
# of round ordinals, the case of a year after a preposition, the nouns that
# number their parts, the months, rulers' names and the words after which a
# date names the day.
ORDINAL_CONTEXT = {
    "combining": COMBINING, "ordinal_cases": ORDINAL_CASES, "numbered_nouns": NUMBERED_NOUNS,
    "months": MONTHS, "names": NAMES, "day_naming_words": DAY_NAMING_WORDS,
}




def _masculine_noun(word):
    """A hard masculine noun declined like the class words: процент, градус, километр, ..."""
    return ("masculine", _masculine_class(word))


def _feminine_noun(stem, soft_plural=False, gen_plural=None):
    """A feminine noun in -а: минута, секунда, копейка (-и after к)."""
    plural_ending = "и" if soft_plural else "ы"
    return ("feminine", [
        ("singular", _by_case(stem + "а", stem + plural_ending, stem + "е", stem + "у", stem + "ой",
                              stem + "е")),
        ("plural", _by_case(stem + plural_ending, gen_plural or stem, stem + "ам", stem + plural_ending,
                            stem + "ами", stem + "ах")),
    ])


# Unit nouns a number counts: the names the front-end gives symbols after a
# number and the words of unit abbreviations, in their nominative singular.
UNIT_NOUNS = {
    "процент": _masculine_noun("процент"),
    "градус": _masculine_noun("градус"),
    "доллар": _masculine_noun("доллар"),
    "фунт": _masculine_noun("фунт"),
    "цент": _masculine_noun("цент"),
    "рубль": ("masculine", [
        ("singular", _by_case("рубль", "рубля", "рублю", "рубль", "рублём", "рубле")),
        ("plural", _by_case("рубли", "рублей", "рублям", "рубли", "рублями", "рублях")),
    ]),
    "копейка": _feminine_noun("копейк", soft_plural=True, gen_plural="копеек"),
    "километр": _masculine_noun("километр"),
    "метр": _masculine_noun("метр"),
    "сантиметр": _masculine_noun("сантиметр"),
    "миллиметр": _masculine_noun("миллиметр"),
    "килограмм": _masculine_noun("килограмм"),
    "грамм": _masculine_noun("грамм"),
    "литр": _masculine_noun("литр"),
    "час": _masculine_noun("час"),
    "минута": _feminine_noun("минут"),
    "секунда": _feminine_noun("секунд"),
    "тонна": _feminine_noun("тонн"),
}
# The class words after a number as the words of тыс., млн, млрд, трлн
# (5 млн → 5 миллион → пять миллионов).
UNIT_NOUNS.update(CLASS_WORDS)


def _add_form(forms_list, value, cases, gender=None, number=None, category="cardinal"):
    form = ElementTree.SubElement(forms_list, "form")
    ElementTree.SubElement(form, "value").text = value
    if gender:
        ElementTree.SubElement(form, "gender").text = gender
    if category:
        ElementTree.SubElement(form, "numeralCategory").text = category
    if number:
        ElementTree.SubElement(form, "number").text = number
    case_list = ElementTree.SubElement(form, "caseList")
    for case in cases:
        ElementTree.SubElement(case_list, "case").text = case


def _add_unit(root, init_form, part_of_speech="numeral"):
    unit = ElementTree.SubElement(root, "unit")
    ElementTree.SubElement(unit, "initForm").text = init_form
    ElementTree.SubElement(unit, "partOfSpeech").text = part_of_speech
    return ElementTree.SubElement(unit, "formsList")


def build_document(plain=None, gendered=None, class_words=None, ordinals=None, prepositions=None,
                   ordinal_nouns=ORDINAL_NOUNS, unit_nouns=None, ordinal_noun_forms=None, endings=None,
                   ordinal_context=None):
    """The word forms XML of one language's tables (the Russian ones by default).

    `ordinal_noun_forms` gives the forms of nouns that take an ordinal, so that
    a language without morphology tables can read them, and a noun in its
    initial form takes the ordinal's case; `endings` maps an ending ("-ами")
    to the reading (part of speech, gender, number, cases) that any word
    ending so has; `ordinal_context` holds the tables of ORDINAL_CONTEXT.
    """
    context = ordinal_context or {}
    combining = context.get("combining", {})
    ordinal_cases = context.get("ordinal_cases")
    root = ElementTree.Element("root")
    for word, forms in (PLAIN if plain is None else plain).items():
        forms_list = _add_unit(root, word)
        for value, cases in forms:
            _add_form(forms_list, value, cases)
    for word, genders in (GENDERED if gendered is None else gendered).items():
        forms_list = _add_unit(root, word)
        for gender, forms in genders:
            for value, cases in forms:
                _add_form(forms_list, value, cases, gender=gender)
    for word, (gender, numbers) in (CLASS_WORDS if class_words is None else class_words).items():
        forms_list = _add_unit(root, word)
        for number, forms in numbers:
            for value, cases in forms:
                _add_form(forms_list, value, cases, gender=gender, number=number)
    for word, genders in (ORDINALS if ordinals is None else ordinals).items():
        forms_list = _add_unit(root, word)
        for gender, number, forms in genders:
            for value, cases in forms:
                _add_form(forms_list, value, cases, gender=gender, number=number, category="ordinal")
        if word in combining:
            _add_form(forms_list, combining[word], [], category="ordinal")
    # A preposition's form lists the cases it governs; its form of a cardinal
    # the case of a bare number after it; its form of an ordinal the case of
    # a year or a date after it.
    for word, cases in (PREPOSITIONS if prepositions is None else prepositions).items():
        forms_list = _add_unit(root, word, "preposition")
        _add_form(forms_list, word, list(cases), category=None)
        _add_form(forms_list, word, [cases[0]])
        if ordinal_cases is not None:
            _add_form(forms_list, word, [ordinal_cases.get(word, cases[0])], category="ordinal")
    # An ordinal noun's form of an ordinal without a case says that it takes
    # one; its other forms, of an ordinal too, are no unit word's.
    for word in ordinal_nouns:
        forms_list = _add_unit(root, word, "noun")
        _add_form(forms_list, word, [], category="ordinal")
        _add_paradigm(forms_list, (ordinal_noun_forms or {}).get(word), "ordinal")
    _add_ordinal_context(root, context)
    for word, paradigm in (UNIT_NOUNS if unit_nouns is None else unit_nouns).items():
        _add_paradigm(_add_unit(root, word, "noun"), paradigm, None)
    for ending, (part_of_speech, gender, number, cases) in (endings or {}).items():
        _add_form(_add_unit(root, ending, part_of_speech), ending, cases, gender=gender, number=number,
                  category=None)
    ElementTree.indent(root, space="  ")
    return ElementTree.ElementTree(root)


def _add_ordinal_context(root, context):
    """The nouns that number their parts, the months, the names and the words that name a date's day."""
    for word, gender in context.get("numbered_nouns", {}).items():
        _add_form(_add_unit(root, word, "noun"), word, [NOM], gender=gender, category="ordinal")
    for word, genitive in context.get("months", {}).items():
        _add_form(_add_unit(root, word, "noun"), genitive, [GEN], gender="neuter", category="ordinal")
    # A name's forms of an ordinal without number: a Roman numeral after one
    # is its ordinal, in its gender and case.
    for word, (gender, forms) in context.get("names", {}).items():
        forms_list = _add_unit(root, word, "noun")
        for value, cases in forms:
            _add_form(forms_list, value, cases, gender=gender, category="ordinal")
    for word in context.get("day_naming_words", ()):
        _add_form(_add_unit(root, word, "adverb"), word, [NOM], gender="neuter", category="ordinal")


def build_russian_document():
    """The Russian word forms XML with everything the reading of ordinals looks up."""
    return build_document(ordinal_noun_forms=ORDINAL_NOUN_FORMS, ordinal_context=ORDINAL_CONTEXT)


def _add_paradigm(forms_list, paradigm, category):
    """The forms of a noun's (gender, [(number, [(value, cases)])]), if any."""
    if paradigm is None:
        return
    gender, numbers = paradigm
    for number, forms in numbers:
        for value, cases in forms:
            _add_form(forms_list, value, cases, gender=gender, number=number, category=category)


def write(document, *path):
    """Writes a word forms document under data/, as build_document made it."""
    path = common.data_path(*path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    document.write(path, encoding="utf-8", xml_declaration=True)
    with open(path, "ab") as stream:
        stream.write(b"\n")


def main():
    write(build_russian_document(), "dictionaries", "morphology", "word_forms_dict.xml")


if __name__ == "__main__":
    main()
