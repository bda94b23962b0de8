#include <sapi/preprocessor.h>

#include <sapi/engine.h>
#include <sapi/own_markup.h>
#include <sapi/platform/wide_string.h>

#include <base_test/temporary_directory.h>
#include <sapi_test/log_file.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace sapi;
using tts::engine::test::TemporaryDirectory;

namespace {

// Keeps every text it is given (as UTF-8, for readable failures); refuses
// the text number `refuseAt` (counted from 1).
class RecordingSink : public IPreprocessorEventSink
{
public:
    bool OnText(Preprocessor& preprocessor, const std::wstring& text) override
    {
        texts.push_back(platform::WideToUtf8(text));
        return texts.size() != refuseAt;
    }

    std::vector<std::string> texts;
    std::size_t refuseAt = 0;
};

struct Case
{
    std::wstring text;
    std::vector<std::string> sentences;
};

class PreprocessorTest : public ::testing::Test
{
protected:
    PreprocessorTest() : log(directory.filePath("test.log")), preprocessor(log) {}

    std::vector<std::string> process(const std::wstring& text)
    {
        RecordingSink sink;
        preprocessor.Process(text, sink);
        return sink.texts;
    }

    std::vector<std::string> process(const std::string& text) { return process(platform::Utf8ToWide(text)); }

    void expectSentences(const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(process(c.text), c.sentences) << platform::WideToUtf8(c.text);
    }

    // Writes `text` as the language file `name` (such as "ru/conf.txt")
    // and configures the preprocessor from the directory.
    void configure(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(directory.filePath(name)).parent_path());
        directory.writeFile(name, text);
        ConfReader reader(log);
        reader.AddFolder(platform::Utf8ToWide(directory.path()));
        preprocessor.Configure(reader);
    }

    TemporaryDirectory directory;
    FileLog log;
    Preprocessor preprocessor;
};

}

TEST_F(PreprocessorTest, RussianTexts)
{
    expectSentences({
        // A single character: a letter by its name, a symbol by its name at
        // every punctuation mode.
        {L"А", {"а"}},
        {L"?", {"вопрос?"}},
        {L"+", {"плюс"}},
        {L"0", {"0"}},
        {L"7", {"7"}},
        {L"ь", {"мягкий знак"}},
        // Words without a vowel are spelled out by the letters' names.
        {L"ФСБ", {"эф эсс бэ"}},
        {L"СССР", {"эсс эсс эсс эрр"}},
        {L"кот", {"кот"}},
        {L"вы", {"вы"}},
        // Stress marks become stress markup on the letter before the mark.
        {L"ма\u0301ма", {"<stress pos=\"1\">мама</stress>"}},
        {L"м\u0301ама", {"<stress pos=\"0\">мама</stress>"}},
        {L"ма+ма мыла", {"<stress pos=\"1\">мама</stress> мыла"}},
        {L"Мама мы+ла раму", {"мама <stress pos=\"1\">мыла</stress> раму"}},
        // A one-letter word between blanks is read; alone at the end it is named.
        {L"в доме", {"в доме"}},
        {L"в доме в", {"в доме вээ"}},
        {L"дом с садом", {"дом с садом"}},
        {L"дом ж садом", {"дом жэ садом"}},
        // Numbers go to the engine as they are written: it reads them in
        // their context (digits of other scripts are said here).
        {L"2021 год", {"2021 год"}},
        {L"007", {"007"}},
        {L"11000 и 21000", {"11000 и 21000"}},
        {L"1000000000000000", {"1000000000000000"}},
        {L"\u0662\u0665", {"двадцать пять"}},
        // Sentences end at ".", "?", "!" before a blank.
        {L"Привет. Как дела?", {"привет.", "как дела?"}},
        {L"Стой! Кто идёт?", {"стой!", "кто идёт?"}},
        {L"3.5", {"3.5"}},
        {L"Ну… ладно", {"ну…", "ладно"}},
        // A full stop after a one-letter word (an initial, д., т. е.) ends no sentence.
        {L"А. С. Пушкин жил тут. Дом", {"а. эсс. пушкин жил тут.", "дом"}},
        {L"ул. Ленина, д. 5. Дом", {"ул.", "ленина, дэ. 5.", "дом"}},
        // Markup in the text is text: its characters are read.
        {L"<b/>кот", {"&lt;бэ слэш &gt;кот"}},
        {L"<mark name=\"1\"/>", {"&lt;марк наме равно \"1\" слэш &gt;"}},
        {L"a<b c>d", {"а&lt;бэ цэ&gt;дэ"}},
        {L"x &amp; y", {"икс  амперсант амп; игрек"}},
        // Only the front-end's own markup is markup, copied as it stands.
        {OwnMarkup(L"<mark name=\"1\"/>") + L"ФСБ" + OwnMarkup(L"<mark name=\"2\"/>"), {"<mark name=\"1\"/>эф эсс бэ <mark name=\"2\"/>"}},
        // A symbol said as itself is escaped for the engine's markup.
        {L"3 < 5", {"3 &lt; 5"}},
        {L"Том & Джерри", {"том  амперсант  джерри"}},
        // Symbols below the level of the punctuation mode are named.
        {L"#1, 2", {"решётка 1, 2"}},
        {L"№ 5", {"номер  5"}},
        {L"2+2=4", {"2 плюс 2 равно 4"}},
        // Blanks of every kind separate words.
        {L" \t\r\nдом\u00a0и\u202fсад \n", {"дом и сад"}},
        {std::wstring(L"дом\0сад", 7), {"дом сад"}},
    });
}

// The engine reads Russian Roman numerals where their context makes them
// ordinals: they reach it in upper case and unspelled; nothing else changes.
TEST_F(PreprocessorTest, RussianRomanNumeralsReachTheEngineAsWritten)
{
    expectSentences({
        {L"XXI век", {"XXI век"}},
        {L"Пётр I", {"пётр I"}},
        {L"XX", {"XX"}},
        {L"Глава IV. Дом", {"глава IV.", "дом"}},
        {L"Ⅻ", {"XII"}},
        // Not well-formed, in lower case, or a lone letter other than I, V, X.
        {L"XIIII", {"ксииии"}},
        {L"xxi", {"кскси"}},
        {L"5 C", {"5 цэ"}},
        // The ending of a written ordinal goes to the engine with its number.
        {L"5-й и 90-х", {"5-й и 90-х"}},
    });
    preprocessor.SetLanguage(Engine::kBelarusian);
    EXPECT_EQ(process(L"XXI"), std::vector<std::string>{"ксксі"});
}

TEST_F(PreprocessorTest, BelarusianTexts)
{
    preprocessor.SetLanguage(Engine::kBelarusian);
    expectSentences({
        {L"и", {"и рускае"}},
        {L"Ў", {"у нескладовае"}},
        {L"ФСБ", {"эф эс бэ"}},
        {L"у лесе і ў полі", {"у лесе і ў полі"}},
        // The engine reads Belarusian numbers in their context too; digits
        // of other scripts are said here.
        {L"21000", {"21000"}},
        {L"у 1999 годзе", {"у 1999 годзе"}},
        {L"\u0662\u0665", {"дваццаць  пяць"}},
        {L"№ 7", {"нумар  7"}},
        {L"?", {"пытальнік?"}},
    });
}

TEST_F(PreprocessorTest, PunctuationModeNamesSymbolsUpToItsLevel)
{
    const struct
    {
        int mode;
        const wchar_t* text;
        std::vector<std::string> sentences;
    } cases[] = {
        {Preprocessor::kSilentPunctuation, L"а # б, в", {"а  решётка  бэ, вээ"}},
        {Preprocessor::kSpokenPunctuation, L"а # б, в", {"а  решётка  бэ запятая,  вээ"}},
        {Preprocessor::kSilentPunctuation, L"дом (сад) | пруд", {"дом (сад) | пруд"}},
        {1, L"дом (сад) | пруд", {"дом (сад)  вертикальная черта  пруд"}},
        {Preprocessor::kSpokenPunctuation, L"дом (сад). Да", {"дом  левая круглая сад правая круглая  точка.", "да"}},
        // Blanks are named only in a single-character text.
        {Preprocessor::kSpokenPunctuation, L"\u00a0", {"неразрывный пробел"}},
        {Preprocessor::kSilentPunctuation, L"\u2026", {"многоточие."}},
    };
    for (const auto& c : cases)
    {
        preprocessor.SetPunctuationMode(c.mode);
        EXPECT_EQ(process(c.text), c.sentences) << c.mode << " " << platform::WideToUtf8(c.text);
    }
}

TEST_F(PreprocessorTest, LanguageFilesOverrideNamesAndFeedTheDictionary)
{
    configure("ru/conf.txt", "[symbols]\n"
                             "0x23 = \" хэш \"\n"
                             "[names]\n"
                             "0x0444 = фэ\n"
                             "[letters]\n"
                             "ж = \"жж\"\n");
    configure("ru/dictionary.txt", "кот = котёнок\n");
    EXPECT_EQ(process(L"# ФСБ"), std::vector<std::string>{"хэш  фэ эсс бэ"});
    EXPECT_EQ(process(L"Кот"), std::vector<std::string>{"котёнок"});
    EXPECT_EQ(process(L"жук"), std::vector<std::string>{"жжук"});
    preprocessor.SetLanguage(Engine::kBelarusian);
    EXPECT_EQ(process(L"# кот"), std::vector<std::string>{"рашотка  кот"});
}

// The dictionary works on the lower-cased text, before spelling and stress
// markup; what it puts in is text, never markup, and it never touches the
// front-end's own markup.
TEST_F(PreprocessorTest, UserDictionaryComesBeforeTheWordPass)
{
    configure("ru/dictionary.txt", "мгу = мэ гэ у\n"
                                   "сок = с+ок\n"
                                   "[0-9]+ = =<b/>число\n"
                                   "mark = =кот\n");
    const std::wstring mark = OwnMarkup(L"<mark name=\"1\"/>");
    EXPECT_EQ(process(L"МГУ и сок 42" + mark),
              std::vector<std::string>{"мэ гэ у и <stress pos=\"0\">сок</stress> &lt;бэ слэш &gt;число<mark name=\"1\"/>"});
}

TEST_F(PreprocessorTest, SinkThatRefusesEndsTheText)
{
    RecordingSink sink;
    sink.refuseAt = 2;
    preprocessor.Process(L"Раз. Два. Три. Четыре", sink);
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"раз.", "два."}));
}

TEST_F(PreprocessorTest, BlankTextGivesNothing)
{
    for (const std::wstring text : {L"", L" \t\r\n\v\a", L"   "})
        EXPECT_TRUE(process(text).empty()) << platform::WideToUtf8(text);
    EXPECT_TRUE(process(std::wstring(3, L'\0')).empty());
}

TEST_F(PreprocessorTest, LogsTheLastPiece)
{
    log.SetEnabled(true);
    process(L"Раз. Два");
    const std::vector<std::string> messages = test::LogMessages(log.GetPath());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "end process, last:  два");
}

TEST_F(PreprocessorTest, UnknownLanguageThrows)
{
    preprocessor.SetLanguage(Engine::kLanguageCount);
    EXPECT_THROW(process(L"кот"), std::out_of_range);
}

// Values that are no code point come from hosts that hand over UTF-16 code
// units or garbage: they are spoken as U+FFFD, a valid surrogate pair as its
// character.
TEST_F(PreprocessorTest, ValuesThatAreNoCodePointBecomeReplacementCharacters)
{
    const struct
    {
        std::wstring text;
        std::vector<std::string> sentences;
    } cases[] = {
        {std::wstring(L"да") + wchar_t(0xD800) + L"нет", {"да\uFFFDнет"}},
        {std::wstring(L"да ") + wchar_t(0xDFFF), {"да \uFFFD"}},
#ifndef _WIN32
        // Values a 16-bit wchar_t cannot hold.
        {std::wstring(L"да ") + wchar_t(0x110000) + L" нет", {"да \uFFFD нет"}},
        {std::wstring(L"да ") + wchar_t(-1) + L" нет", {"да \uFFFD нет"}},
#endif
        {std::wstring(1, wchar_t(0xD800)), {"замещающий символ"}},
        {std::wstring(L"да ") + wchar_t(0xD83D) + wchar_t(0xDE00), {"да \U0001F600"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(process(c.text), c.sentences) << platform::WideToUtf8(c.text);
}

// One piece of a megabyte, of the shapes that make each step work hardest.
TEST_F(PreprocessorTest, MegabyteTextsGiveAResult)
{
    constexpr std::size_t kSize = 1 << 20;
    auto repeated = [](const std::wstring& piece) {
        std::wstring text;
        while (text.size() < kSize)
            text += piece;
        return text;
    };
    const struct
    {
        const char* name;
        std::wstring text;
        std::size_t sentences;
        std::string start;
    } cases[] = {
        {"one word without a vowel", std::wstring(kSize, L'ж'), 1, "жэ жэ жэ"},
        {"one number", std::wstring(kSize, L'7'), 1, "7777"},
        {"one word with stress marks", repeated(L"а+"), 1, "<stress pos=\"0\">аааа"},
        {"open tags without an end", repeated(L"<a"), 1, "&lt;а&lt;а&lt;а"},
        {"self-closing tags", repeated(L"<b/>"), 1, "&lt;бэ слэш &gt;&lt;бэ слэш &gt;"},
        {"own marks", repeated(OwnMarkup(L"<mark name=\"1\"/>") + L"а"), 1, "<mark name=\"1\"/>а<mark name=\"1\"/>а"},
        {"marks alone", std::wstring(kSize, L'+'), 1, "плюс  плюс"},
        {"sentences", repeated(L"Съешь ещё 12 булок, ФСБ <b/> № 7! "), kSize / 34 + 1, "съешь ещё 12 булок, эф эсс бэ  &lt;бэ слэш &gt;  номер  7!"},
    };
    for (const auto& c : cases)
    {
        const std::vector<std::string> sentences = process(c.text);
        ASSERT_EQ(sentences.size(), c.sentences) << c.name;
        EXPECT_EQ(sentences.front().compare(0, c.start.size(), c.start), 0) << c.name;
    }
}

// A megabyte of one punctuation mark, each named: what goes to the engine
// grows with the text by no more than the longest name.
TEST_F(PreprocessorTest, SpokenPunctuationGrowsLinearly)
{
    class SizeSink : public IPreprocessorEventSink
    {
    public:
        bool OnText(Preprocessor&, const std::wstring& text) override
        {
            size += text.size();
            return true;
        }
        std::size_t size = 0;
    };
    constexpr std::size_t kSize = 1 << 20;
    constexpr std::size_t kLongestName = 32;
    preprocessor.SetPunctuationMode(Preprocessor::kSpokenPunctuation);
    for (const wchar_t mark : std::wstring(L".<"))
    {
        SizeSink sink;
        preprocessor.Process(std::wstring(kSize, mark), sink);
        EXPECT_GT(sink.size, kSize) << platform::WideToUtf8(std::wstring(1, mark));
        EXPECT_LE(sink.size, kSize * kLongestName) << platform::WideToUtf8(std::wstring(1, mark));
    }
}
