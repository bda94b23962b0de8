// How numbers read in context, as a listener hears them: each case is a short
// text and the exact `--dump words` line (without stress marks) that the
// delivered resource database gives, through the engine object and through
// the engine alone.
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace veltra::test;

enum Paths
{
    // The engine reads the number through either path.
    kBothPaths,
    // The front-end's reading of a symbol (%, °) or a Latin word comes first.
    kEngineObjectOnly
};

struct Reading
{
    const char* text;
    const char* words;
    Paths paths;
};

std::string withoutStressMarks(std::string line)
{
    const std::string mark = "\u0301";
    for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at))
        line.erase(at, mark.size());
    return line;
}

std::string wordsOf(const std::string& language, const std::string& text, bool engineOnly)
{
    std::vector<std::string> arguments = {"--db", VELTRA_RESOURCES_DB, "--lang", language, "--dump", "words"};
    if (engineOnly)
        arguments.push_back("--engine-only");
    arguments.push_back(text);
    const ToolResult result = runTool(VELTRA_SAY, arguments, "");
    EXPECT_EQ(result.status, 0) << text << "\n" << result.err;
    return withoutStressMarks(result.out);
}

void expectReadings(const std::string& language, const std::vector<Reading>& readings)
{
    for (const Reading& reading : readings)
    {
        const std::string expected = std::string(reading.words) + "\n";
        EXPECT_EQ(wordsOf(language, reading.text, false), expected) << "engine object: " << reading.text;
        if (reading.paths == kBothPaths)
        {
            EXPECT_EQ(wordsOf(language, reading.text, true), expected) << "engine alone: " << reading.text;
        }
    }
}

TEST(RussianReadingTest, CardinalsTakeTheCaseTheirContextRequires)
{
    expectReadings("ru", {
        // The noun phrase after the number shows the case, whatever the preposition.
        {"с 3 друзьями", "с тремя друзьями", kBothPaths},
        {"с 3 новыми друзьями", "с тремя новыми друзьями", kBothPaths},
        {"о 5 книгах", "о пяти книгах", kBothPaths},
        {"в 5 домах", "в пяти домах", kBothPaths},
        {"к 21 дому", "к двадцати одному дому", kBothPaths},
        {"над 2 книгами", "над двумя книгами", kBothPaths},
        // Else the preposition: its case for a number comes from the data.
        {"для 2 книг", "для двух книг", kBothPaths},
        {"с 5 до 7", "с пяти до семи", kBothPaths},
        {"через 2000 лет", "через две тысячи лет", kBothPaths},
        {"через 1000 лет", "через тысячу лет", kBothPaths},
        {"к 1000", "к тысяче", kBothPaths},
        {"по 3 яблока", "по три яблока", kBothPaths},
        {"при 1 условии", "при одном условии", kBothPaths},
        {"к 5000 рублям", "к пяти тысячам рублям", kBothPaths},
        // Nothing governs: the nominative.
        {"45 новых школ", "сорок пять новых школ", kBothPaths},
        {"на 2 дня", "на два дня", kBothPaths},
    });
}

TEST(RussianReadingTest, NumberTakesTheGenderOfItsNoun)
{
    expectReadings("ru", {
        {"1 книга", "одна книга", kBothPaths},
        {"2 окна", "два окна", kBothPaths},
        {"22 девушки", "двадцать две девушки", kBothPaths},
        {"1001 ночь", "тысяча одна ночь", kBothPaths},
        {"2 стола", "два стола", kBothPaths},
    });
}

TEST(RussianReadingTest, UnitWordsAgreeWithTheNumber)
{
    expectReadings("ru", {
        {"50 % влажность", "пятьдесят процентов влажность", kEngineObjectOnly},
        {"21%", "двадцать один процент", kEngineObjectOnly},
        {"12%", "двенадцать процентов", kEngineObjectOnly},
        {"0%", "ноль процентов", kEngineObjectOnly},
        {"3 минута", "три минуты", kBothPaths},
        {"при 1 градус", "при одном градусе", kBothPaths},
        {"к 2 копейка", "к двум копейкам", kBothPaths},
        {"101 процент", "сто один процент", kBothPaths},
        // Words that already agree stay as they are.
        {"5 процентов", "пять процентов", kBothPaths},
    });
}

TEST(RussianReadingTest, YearsAreOrdinalsInTheCaseOfTheirNoun)
{
    expectReadings("ru", {
        {"в 2024 году", "в две тысячи двадцать четвёртом году", kBothPaths},
        {"2024 год", "две тысячи двадцать четвёртый год", kBothPaths},
        {"с 2020 года", "с две тысячи двадцатого года", kBothPaths},
        {"к 2025 году", "к две тысячи двадцать пятому году", kBothPaths},
        {"в 1999 году", "в тысяча девятьсот девяносто девятом году", kBothPaths},
        {"1995 год", "тысяча девятьсот девяносто пятый год", kBothPaths},
        {"в 5 году", "в пятом году", kBothPaths},
        // A noun that agrees with the number as a count is counted, unless
        // thousands make the number a year.
        {"21 год назад", "двадцать один год назад", kBothPaths},
        {"через 3 года", "через три года", kBothPaths},
        {"2021 года", "две тысячи двадцать первого года", kBothPaths},
        // A noun in its initial form («г.» read as «год») takes the case the
        // preposition gives a year.
        {"в 2024 год", "в две тысячи двадцать четвёртом году", kBothPaths},
        {"на 2024 год", "на две тысячи двадцать четвёртый год", kBothPaths},
        {"с 2020 год", "с две тысячи двадцатого года", kBothPaths},
        {"в 21 год", "в двадцать один год", kBothPaths},
    });
}

TEST(RussianReadingTest, RoundNumbersMakeOneOrdinalWithTheirClassWord)
{
    expectReadings("ru", {
        {"в 2000 году", "в двухтысячном году", kBothPaths},
        {"1900 год", "тысяча девятисотый год", kBothPaths},
        {"к 2000 году", "к двухтысячному году", kBothPaths},
        {"в 21000 году", "в двадцатиоднотысячном году", kBothPaths},
        {"1000-й", "тысячный", kBothPaths},
        {"2000000-й", "двухмиллионный", kBothPaths},
        {"1000000-й", "миллионный", kBothPaths},
        {"2100000-й", "два миллиона стотысячный", kBothPaths},
    });
}

TEST(RussianReadingTest, DatesAreNeuterOrdinalsBeforeTheirMonth)
{
    expectReadings("ru", {
        // The preposition before the day gives its case.
        {"с 1 марта", "с первого марта", kBothPaths},
        {"к 5 мая", "к пятому мая", kBothPaths},
        {"до 31 декабря", "до тридцать первого декабря", kBothPaths},
        {"на 1 сентября", "на первое сентября", kBothPaths},
        {"по 3 июня", "по третье июня", kBothPaths},
        // A date as a time adverbial is in the genitive; one that names the
        // day is in the nominative.
        {"Встреча 1 марта.", "встреча первого марта", kBothPaths},
        {"Встреча в 10, 12 апреля", "встреча в десять двенадцатого апреля", kBothPaths},
        {"Сегодня 1 марта", "сегодня первое марта", kBothPaths},
        {"1 мая — праздник", "первое мая праздник", kBothPaths},
        {"1 мая мы отдыхали", "первого мая мы отдыхали", kBothPaths},
        // The year after a date is a genitive ordinal, and its noun agrees.
        {"1 марта 2025 года", "первого марта две тысячи двадцать пятого года", kBothPaths},
        {"1 марта 2025 год", "первого марта две тысячи двадцать пятого года", kBothPaths},
        {"1 марта 2025", "первого марта две тысячи двадцать пятого", kBothPaths},
        {"к 1 января 2000 года", "к первому января двухтысячного года", kBothPaths},
        // A small number after a month is no year; a month not in the
        // genitive makes no date.
        {"5 мая 25 человек", "пятого мая двадцать пять человек", kBothPaths},
        {"в марте 5 дней", "в марте пять дней", kBothPaths},
    });
}

TEST(RussianReadingTest, WrittenOrdinalsTakeTheFormTheirEndingAndContextGive)
{
    expectReadings("ru", {
        {"5-й дом", "пятый дом", kBothPaths},
        {"на 5-й улице", "на пятой улице", kBothPaths},
        {"2-я глава", "вторая глава", kBothPaths},
        {"3-е место", "третье место", kBothPaths},
        {"до 10-го", "до десятого", kBothPaths},
        {"в 21-м веке", "в двадцать первом веке", kBothPaths},
        {"за 21-м столом", "за двадцать первым столом", kBothPaths},
        {"к 7-му", "к седьмому", kBothPaths},
        {"к 5-му числу", "к пятому числу", kBothPaths},
        {"со 2-ми", "со вторыми", kBothPaths},
        {"100-й", "сотый", kBothPaths},
        {"10-е мая", "десятое мая", kBothPaths},
        // Decades: the plural.
        {"в 90-х годах", "в девяностых годах", kBothPaths},
        {"1990-е", "тысяча девятьсот девяностые", kBothPaths},
        {"в 1990-х", "в тысяча девятьсот девяностых", kBothPaths},
        {"90-е годы", "девяностые годы", kBothPaths},
    });
}

TEST(RussianReadingTest, RomanNumeralsAreOrdinalsWhereTheirContextAsks)
{
    expectReadings("ru", {
        // Before a noun that takes an ordinal, in its case.
        {"XXI век", "двадцать первый век", kBothPaths},
        {"в XIX веке", "в девятнадцатом веке", kBothPaths},
        {"XX столетие", "двадцатое столетие", kBothPaths},
        // After a noun that numbers its parts, in its gender and case.
        {"глава IV", "глава четвёртая", kBothPaths},
        {"том II", "том второй", kBothPaths},
        {"в главе XII", "в главе двенадцатой", kBothPaths},
        {"в томе II", "в томе втором", kBothPaths},
        // After a name, in its gender and case.
        {"Пётр I", "пётр первый", kBothPaths},
        {"Екатерине II", "екатерине второй", kBothPaths},
        {"при Людовике XIV", "при людовике четырнадцатом", kBothPaths},
        // Elsewhere the letters are said.
        {"MIX", "эм ай экс", kBothPaths},
        // Not a Roman numeral: the front-end reads it as before.
        {"LCD", "эль цэ дэ", kEngineObjectOnly},
    });
}

TEST(RussianReadingTest, LargeAndLongNumbers)
{
    expectReadings("ru", {
        {"3000000 книг", "три миллиона книг", kBothPaths},
        {"5000", "пять тысяч", kBothPaths},
        {"11000", "одиннадцать тысяч", kBothPaths},
        {"2021 книга", "две тысячи двадцать одна книга", kBothPaths},
        {"007", "ноль ноль семь", kBothPaths},
        // Groups of three digits after a blank belong to the number before them.
        {"1 250 рублей", "тысяча двести пятьдесят рублей", kBothPaths},
        {"12 345 678", "двенадцать миллионов триста сорок пять тысяч шестьсот семьдесят восемь", kBothPaths},
        {"в 1 250 случаях", "в тысяче двухстах пятидесяти случаях", kBothPaths},
        {"3\u202f000 и 1\u00a0000", "три тысячи и тысяча", kEngineObjectOnly},
        {"2024 100", "две тысячи двадцать четыре сто", kBothPaths},
        {"1 2 3", "один два три", kBothPaths},
        {"1 025", "тысяча двадцать пять", kBothPaths},
        // Beyond the readable range: digit by digit, nothing dropped.
        {"1234567890123456", "один два три четыре пять шесть семь восемь девять ноль один два три четыре пять шесть",
         kBothPaths},
    });
}


// Belarusian numbers are read by the same rules from the Belarusian word
// forms data. Without Belarusian morphology tables the noun after a number
// shows its case by the data's unit nouns and год, or by a plural ending
// (-амі, -ам, -ах), and its gender by the nominative singular ending.
TEST(BelarusianReadingTest, CardinalsTakeTheCaseTheirContextRequires)
{
    expectReadings("be", {
        // The noun phrase after the number shows the case.
        {"з 3 сябрамі", "з трыма сябрамі", kBothPaths},
        {"з 3 новымі сябрамі", "з трыма новымі сябрамі", kBothPaths},
        {"аб 5 кнігах", "аб пяці кнігах", kBothPaths},
        {"у 32 дамах", "у трыццаці двух дамах", kBothPaths},
        {"з 42 сябрамі", "з сарака двума сябрамі", kBothPaths},
        {"з 11 сябрамі", "з адзінаццаццю сябрамі", kBothPaths},
        // Else the preposition gives the case of a bare number.
        {"для 2 сяброў", "для двух сяброў", kBothPaths},
        {"з 5 да 7", "з пяці да сямі", kBothPaths},
        {"да 21 дома", "да дваццаці аднаго дома", kBothPaths},
        {"праз 2000 гадоў", "праз дзве тысячы гадоў", kBothPaths},
        {"аб 1000 рублях", "аб адной тысячы рублях", kBothPaths},
        // Nothing governs: the nominative.
        {"45 новых школ", "сорак пяць новых школ", kBothPaths},
        {"12 гадоў", "дванаццаць гадоў", kBothPaths},
    });
}

TEST(BelarusianReadingTest, NumberTakesTheGenderOfItsNoun)
{
    expectReadings("be", {
        {"1 кніга", "адна кніга", kBothPaths},
        {"21 кніга", "дваццаць адна кніга", kBothPaths},
        {"1 акно", "адно акно", kBothPaths},
        {"22 сталы", "дваццаць два сталы", kBothPaths},
        {"2 гадзіна", "дзве гадзіны", kBothPaths},
    });
}

TEST(BelarusianReadingTest, UnitWordsAgreeWithTheNumber)
{
    expectReadings("be", {
        {"50 %", "пяцьдзясят працэнтаў", kEngineObjectOnly},
        {"21%", "дваццаць адзін працэнт", kEngineObjectOnly},
        {"0 градус", "нуль градусаў", kBothPaths},
        {"3 кіламетр", "тры кіламетры", kBothPaths},
        {"5 кіламетр", "пяць кіламетраў", kBothPaths},
        {"2 рубель", "два рублі", kBothPaths},
        {"1 рубель", "адзін рубель", kBothPaths},
        {"пры 1 градус", "пры адным градусе", kBothPaths},
        {"5 гадзіна", "пяць гадзін", kBothPaths},
    });
}

TEST(BelarusianReadingTest, YearsAreOrdinalsInTheCaseOfTheirNoun)
{
    expectReadings("be", {
        {"у 2024 годзе", "у дзве тысячы дваццаць чацвёртым годзе", kBothPaths},
        {"2024 год", "дзве тысячы дваццаць чацвёрты год", kBothPaths},
        {"з 2020 года", "з дзве тысячы дваццатага года", kBothPaths},
        {"у 1999 годзе", "у адна тысяча дзевяцьсот дзевяноста дзявятым годзе", kBothPaths},
        // Counted, not a year.
        {"21 год", "дваццаць адзін год", kBothPaths},
        {"3 гады", "тры гады", kBothPaths},
    });
}

TEST(BelarusianReadingTest, LargeAndLongNumbers)
{
    expectReadings("be", {
        {"0", "нуль", kBothPaths},
        {"007", "нуль нуль сем", kBothPaths},
        {"11000", "адзінаццаць тысяч", kBothPaths},
        {"21000", "дваццаць адна тысяча", kBothPaths},
        {"3000000", "тры мільёны", kBothPaths},
        {"5 000 000", "пяць мільёнаў", kBothPaths},
        {"2 000 000 000", "два мільярды", kBothPaths},
        {"1 250", "адна тысяча дзвесце пяцьдзясят", kBothPaths},
        {"12 345 678", "дванаццаць мільёнаў трыста сорак пяць тысяч шэсцьсот семдзесят восем", kBothPaths},
        {"1234567890123456", "адзін два тры чатыры пяць шэсць сем восем дзевяць нуль адзін два тры чатыры пяць шэсць",
         kBothPaths},
    });
}

TEST(RussianReadingTest, AbbreviationsAreSaidInFull)
{
    expectReadings("ru", {
        {"Мы шли с 3 друзьями по ул. Ленина, д. 5.", "мы шли с тремя друзьями по улице ленина дом пять", kBothPaths},
        // Words of their own, a noun after a preposition in its case.
        {"т. е. так", "то есть так", kBothPaths},
        {"т.е. так", "то есть так", kBothPaths},
        {"книги, газеты и т. д.", "книги газеты и так далее", kBothPaths},
        {"столы, стулья и т. п.", "столы стулья и тому подобное", kBothPaths},
        {"ушёл, т. к. устал", "ушёл так как устал", kBothPaths},
        {"т. н. друзья", "так называемый друзья", kBothPaths},
        {"Иванов и др.", "иванов и другие", kBothPaths},
        {"см. выше", "смотри выше", kBothPaths},
        {"театр им. Пушкина", "театр имени пушкина", kBothPaths},
        {"проф. Иванов, акад. Павлов, доц. Петров", "профессор иванов академик павлов доцент петров", kBothPaths},
        {"г. Москва", "город москва", kBothPaths},
        {"в г. Минске", "в городе минске", kBothPaths},
        {"на пл. Победы", "на площади победы", kBothPaths},
        {"просп. Мира, пр. Победы", "проспект мира проспект победы", kBothPaths},
        {"Минская обл., Ленинский р-н", "минская область ленинский район", kBothPaths},
        // Before a number.
        {"кв. 12", "квартира двенадцать", kBothPaths},
        {"стр. 5", "страница пять", kBothPaths},
        // Not where the table says: the letters as before.
        {"д. Ивановка", "дэ ивановка", kEngineObjectOnly},
    });
}

TEST(RussianReadingTest, UnitAbbreviationsAgreeWithTheNumber)
{
    expectReadings("ru", {
        {"5 км", "пять километров", kBothPaths},
        {"3 кг", "три килограмма", kBothPaths},
        {"1 м", "один метр", kBothPaths},
        {"10 см", "десять сантиметров", kBothPaths},
        {"15 мм", "пятнадцать миллиметров", kBothPaths},
        {"500 г муки", "пятьсот граммов муки", kBothPaths},
        {"5 г. соли", "пять граммов соли", kBothPaths},
        {"2 т", "две тонны", kBothPaths},
        {"2 л", "два литра", kBothPaths},
        {"3 ч", "три часа", kBothPaths},
        {"5 мин", "пять минут", kBothPaths},
        {"30 сек", "тридцать секунд", kBothPaths},
        {"10 с", "десять секунд", kBothPaths},
        {"3 с половиной", "три с половиной", kBothPaths},
        {"5 млн", "пять миллионов", kBothPaths},
        {"3 млрд.", "три миллиарда", kBothPaths},
        {"2 тыс. книг", "две тысячи книг", kBothPaths},
        {"100 руб.", "сто рублей", kBothPaths},
        {"50 коп.", "пятьдесят копеек", kBothPaths},
        // A year: its noun.
        {"2025 г.", "две тысячи двадцать пятый год", kBothPaths},
    });
}

// A text cut into sentences: the engine object hands the engine each
// sentence (one line each), the engine alone reads the text as one.
struct SentenceCut
{
    const char* text;
    const char* sentences;
    const char* engineAlone;
};

void expectSentences(const std::string& language, const std::vector<SentenceCut>& cuts)
{
    for (const SentenceCut& cut : cuts)
    {
        EXPECT_EQ(wordsOf(language, cut.text, false), std::string(cut.sentences) + "\n") << cut.text;
        EXPECT_EQ(wordsOf(language, cut.text, true), std::string(cut.engineAlone) + "\n") << cut.text;
    }
}

TEST(RussianReadingTest, FullStopsOfAbbreviationsEndNoSentence)
{
    expectSentences("ru", {
        {"Живу на ул. Ленина. Там тихо.", "живу на улице ленина\nтам тихо", "живу на улице ленина там тихо"},
        {"Это, т. е. пример, прост.", "это то есть пример прост", "это то есть пример прост"},
        // An abbreviation that closes sentences does so before a capital.
        {"Книги, газеты и т. д. Потом дом.", "книги газеты и так далее\nпотом дом",
         "книги газеты и так далее потом дом"},
        {"Книги, газеты и т. д. потом дом.", "книги газеты и так далее потом дом",
         "книги газеты и так далее потом дом"},
        {"Это 2025 г. Потом дом.", "это две тысячи двадцать пятый год\nпотом дом",
         "это две тысячи двадцать пятый год потом дом"},
    });
}

TEST(BelarusianReadingTest, AbbreviationsAreSaidInFull)
{
    expectReadings("be", {
        {"Мы ішлі па вул. Леніна.", "мы ішлі па вуліцы леніна", kBothPaths},
        {"г. зн. так", "гэта значыць так", kBothPaths},
        {"кнігі і г. д.", "кнігі і гэтак далей", kBothPaths},
        {"праф. Іваноў", "прафесар іваноў", kBothPaths},
        {"у г. Мінску", "у горадзе мінску", kBothPaths},
        {"Мінская вобл., Мінскі р-н", "мінская вобласць мінскі раён", kBothPaths},
        {"Мы ішлі з 3 сябрамі па вул. Леніна, д. 5.", "мы ішлі з трыма сябрамі па вуліцы леніна дом пяць",
         kBothPaths},
        // Units agree with the number.
        {"5 км", "пяць кіламетраў", kBothPaths},
        {"3 кг", "тры кілаграмы", kBothPaths},
        {"2 т", "дзве тоны", kBothPaths},
        {"5 млн", "пяць мільёнаў", kBothPaths},
        {"2 тыс. кніг", "дзве тысячы кніг", kBothPaths},
        {"100 руб.", "сто рублёў", kBothPaths},
        {"50 кап.", "пяцьдзясят капеек", kBothPaths},
        {"2025 г.", "дзве тысячы дваццаць пяты год", kBothPaths},
    });
    expectSentences("be", {
        {"Жыву на вул. Леніна. Там ціха.", "жыву на вуліцы леніна\nтам ціха", "жыву на вуліцы леніна там ціха"},
        {"Кнігі і г. д. Потым дом.", "кнігі і гэтак далей\nпотым дом", "кнігі і гэтак далей потым дом"},
    });
}

}
