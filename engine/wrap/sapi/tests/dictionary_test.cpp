/*
 * Checks Dictionary as ConfReader fills it from dictionary.txt files written into a temporary
 * directory, and as Apply rewrites texts with it and counts replacements. The fixture converts
 * UTF-8 test strings to wide strings and back, clears the dictionary before each table case, and
 * reads the enabled FileLog back to check what reading and applying reported. Plain keys match
 * whole words, stars loosen either edge, and a value beginning with = makes the key a regular
 * expression. Patterns that do not compile or run over budget are left out, and entries that would
 * make a text too long are skipped for that text.
 */
#include <sapi/dictionary.h>

#include <sapi/platform/wide_string.h>

#include <base_test/temporary_directory.h>
#include <sapi_test/log_file.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using namespace sapi;
using tts::engine::test::TemporaryDirectory;
using namespace std::string_literals;

namespace {

// One table case: dictionary lines as they stand in the file, the input text, and the expected
// text and replacement count after Apply.
struct ApplyCase
{
    const char* name;
    std::string lines;
    std::string text;
    std::string expected;
    std::size_t count;
};

class DictionaryTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so directory exists before filePath names the log,
    // and log exists before reader and dictionary, which both take it; logging is switched on so
    // messages() has something to read.
    DictionaryTest() : log(directory.filePath("test.log")), reader(log), dictionary(log) { log.SetEnabled(true); }

    // Reads `lines` (UTF-8) as a dictionary.txt into the dictionary.
    void load(const std::string& lines, Dictionary& target)
    {
        // Every load overwrites the same file, so a reading never sees lines from an earlier one;
        // entries already in the target stay unless it was cleared.
        directory.writeFile("dictionary.txt", lines);
        reader.ReadFile(platform::Utf8ToWide(directory.filePath("dictionary.txt")), target);
    }

    void load(const std::string& lines) { load(lines, dictionary); }

    // The text as the dictionary leaves it (UTF-8 in and out), and the
    // number of replacements.
    std::pair<std::string, std::size_t> apply(const std::string& text)
    {
        std::wstring wide = platform::Utf8ToWide(text);
        // Apply rewrites the wide string in place and returns how many replacements it made.
        const std::size_t count = dictionary.Apply(wide);
        return {platform::WideToUtf8(wide), count};
    }

    // Each case on a dictionary of its own lines.
    void expectCases(const std::vector<ApplyCase>& cases)
    {
        for (const ApplyCase& c : cases)
        {
            // Cleared first because the first entry of a key is kept, so a stale entry from an
            // earlier case would win over the new one.
            dictionary.Clear();
            load(c.lines);
            EXPECT_EQ(apply(c.text), std::make_pair(c.expected, c.count)) << c.name;
        }
    }

    // Reads the whole log file each time, so it holds every message since the fixture was built,
    // not just those of the latest load.
    std::vector<std::string> messages() const { return test::LogMessages(log.GetPath()); }

    TemporaryDirectory directory;
    FileLog log;
    ConfReader reader;
    Dictionary dictionary;
};

}

TEST_F(DictionaryTest, PlainKeysMatchAtWordBoundaries)
{
    const std::vector<ApplyCase> cases = {
        {"word between spaces", "кот = кошка", "кот спит", "кошка спит", 1},
        {"longer words left alone", "кот = кошка", "котёнок котя антрекот", "котёнок котя антрекот", 0},
        {"last word of the text", "кот = кошка", "спит кот", "спит кошка", 1},
        {"whole text", "кот = кошка", "кот", "кошка", 1},
        {"no-break space", "кот = кошка", "кот\u00A0спит", "кошка\u00A0спит", 1},
        {"other Unicode spaces", "кот = кошка", "\u2003кот\u3000спит", "\u2003кошка\u3000спит", 1},
        {"NUL", "кот = кошка", "кот\0спит"s, "кошка\0спит"s, 1},
        {"punctuation is no boundary", "кот = кошка", "кот, спит", "кот, спит", 0},
        {"every occurrence", "кот = кошка", "кот и кот", "кошка и кошка", 2},
        {"leading star: any start", "*кот = кошка", "антрекот котёнок кот", "антрекошка котёнок кошка", 2},
        {"trailing star: any end", "кот* = кошка", "котёнок котя антрекот", "кошкаёнок кошкая антрекот", 2},
        {"both stars: anywhere", "*кот* = кошка", "коткот", "кошкакошка", 2},
        {"a rejected place gives way to a match inside it", "*кот = кошка", "коткот", "коткошка", 1},
        {"overlapping candidates", "*аа = б", "ааа", "аб", 1},
        {"the inserted value is not searched again", "кот = кот кот", "раз два три кот", "раз два три кот кот", 1},
        {"value that ends with its key", "кот = большой кот", "кот кот", "большой кот большой кот", 2},
        {"upper-case key and value lowered", "КОТ = КОШКА", "кот", "кошка", 1},
        {"Cyrillic capitals U+0400..U+040F lowered", "ЁЖ = ЎЖ", "ёж", "ўж", 1},
        {"other alphabets lowered", "ÉCOLE = ΣΧΟΛΉ", "école", "σχολή", 1},
        {"upper-case text is not lowered", "кот = кошка", "Кот", "Кот", 0},
        {"a lone equals sign is a plain value", "x = =", "x", "=", 1},
    };
    // Plain keys match only at the text's edges or next to white space, Unicode spaces and NUL
    // included, while a comma counts as part of the word. A star lifts the boundary on its side,
    // and keys and values are lowered on reading but the text is not.
    expectCases(cases);
}

TEST_F(DictionaryTest, RegularExpressionEntries)
{
    const std::vector<ApplyCase> cases = {
        {"runs of digits", "[0-9]+ = =число", "в 2021 году 7", "в число году число", 2},
        {"groups in the replacement", "(\\d+)-(\\d+) = =$2 до $1", "1-2 и 3-4", "2 до 1 и 4 до 3", 2},
        {"whole match and dollar", "кот = =$&$$", "кот", "кот$", 1},
        {"inside words", "от = =ОТ", "котёнок", "кОТёнок", 1},
        {"replacement trimmed after the equals sign", "к = =   г", "кот", "гот", 1},
        {"case-sensitive, key used as written", "КОТ = =пёс", "кот", "кот", 0},
        {"no match counts nothing", "пёс = =кот", "кошка", "кошка", 0},
        {"empty matches", "x* = =-", "аб", "-а-б-", 3},
    };
    // A value starting with = makes the key a case-sensitive pattern matched anywhere, with the
    // trimmed rest of the value as its ECMAScript format.
    expectCases(cases);
}

TEST_F(DictionaryTest, EntriesAreAppliedInKeyOrderEachOnTheTextBefore)
{
    const std::vector<ApplyCase> cases = {
        // In file order а would spoil аб.
        {"a key before its prefix", "а* = х\nаб = у", "аб", "у", 1},
        {"later keys see earlier replacements", "в = а\nа = б", "в", "б", 2},
        {"plain and pattern entries in one order", "я = =ты\nты = вы", "я", "вы", 2},
    };
    // Each entry runs on the text as the earlier ones left it: в is applied before а, giving в to
    // а to б with 2 replacements, and аб is tried before its prefix а, so у wins with 1.
    expectCases(cases);
}

TEST_F(DictionaryTest, FirstEntryOfAKeyIsKept)
{
    // Two folders, read in the order they were added, each with its own dictionary.txt.
    std::filesystem::create_directories(directory.filePath("one"));
    std::filesystem::create_directories(directory.filePath("two"));
    directory.writeFile("one/dictionary.txt", "кот = кошка\nКОТ = пёс\n");
    directory.writeFile("two/dictionary.txt", "кот = мышь\n[section]\nпёс = собака\n");
    reader.AddFolder(platform::Utf8ToWide(directory.filePath("one/")));
    reader.AddFolder(platform::Utf8ToWide(directory.filePath("two/")));
    reader.Read(L"dictionary.txt", dictionary);
    // Keys are lowered, so КОТ repeats кот and is dropped, as is кот in the second folder; the
    // section header does not stop пёс from being read, which leaves 2 entries.
    EXPECT_EQ(dictionary.Count(), 2u);
    EXPECT_EQ(apply("кот и пёс"), std::make_pair(std::string("кошка и собака"), std::size_t(2)));
}

TEST_F(DictionaryTest, BadLinesAreIgnored)
{
    const struct
    {
        const char* name;
        std::string line;
    } cases[] = {
        {"empty value", "кот ="},
        {"tab in the key", "к\tот = кошка"},
        {"carriage return in the value", "кот = ко\rшка"},
        {"vertical tab in the value", "кот = ко\vшка"},
        {"bell in the key", "ко\aт = кошка"},
        {"tab in a pattern", "к\tт = =кошка"},
        {"star alone", "* = кошка"},
        {"two stars alone", "** = кошка"},
    };
    for (const auto& c : cases)
    {
        dictionary.Clear();
        // Each bad line is loaded alone and must add no entry; the text holds the keys a broken
        // line could have produced, stars included, to show that nothing matches.
        load(c.line + "\n");
        EXPECT_EQ(dictionary.Count(), 0u) << c.name;
        EXPECT_EQ(apply("кот * ** кошка"), std::make_pair(std::string("кот * ** кошка"), std::size_t(0))) << c.name;
    }
    // No message starts with Add:, so every bad line was refused before an entry was made.
    for (const std::string& message : messages())
        EXPECT_NE(message.rfind("Add: ", 0), 0u) << message;
}

TEST_F(DictionaryTest, LinesAndReplacementsAreLogged)
{
    // The trailing star of Кот* shows up as starts_with: 1, since the key must still start a word.
    // The pattern line gets an extra re message with the = and the leading spaces of its value
    // gone, and Replace logs the text as Apply received it.
    load("Кот* = Кошка\n\\d+ = =  число\n");
    std::wstring text = L"кот 5";
    dictionary.Apply(text);
    const std::string path = directory.filePath("dictionary.txt");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "readFile: " + path,
                              "opt: Кот*, val: Кошка",
                              "Add: кот, subst: [кошка], re: 0, starts_with: 1, ends_with: 0",
                              "opt: \\d+, val: =  число",
                              "re, opt: \\d+, val: число",
                              "Add: \\d+, subst: [число], re: 1, starts_with: 0, ends_with: 0",
                              "Replace: [кот 5]",
                          }));
}

TEST_F(DictionaryTest, EmptyDictionaryOrTextChangesNothing)
{
    // With no entries Apply changes nothing and counts 0.
    EXPECT_EQ(apply("кот"), std::make_pair(std::string("кот"), std::size_t(0)));
    load("кот = кошка\n");
    EXPECT_EQ(dictionary.Count(), 1u);
    EXPECT_EQ(apply(""), std::make_pair(std::string(), std::size_t(0)));
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0u);
    EXPECT_EQ(apply("кот"), std::make_pair(std::string("кот"), std::size_t(0)));
}

TEST_F(DictionaryTest, PatternsThatDoNotCompileAreLeftOutWithTheirFileAndLine)
{
    load("кот = кошка\n(кот = =пёс\nа{100000} = =x\n\\d+ = =число\n");
    EXPECT_EQ(dictionary.Count(), 2u);
    const std::string path = directory.filePath("dictionary.txt");
    const std::vector<std::string> logged = messages();
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        path + ", line 2: the pattern [(кот] is left out: missing closing parenthesis at character 5"),
              logged.end());
    // Only the start of this message is fixed, as its reason follows after the pattern.
    EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                           [&path](const std::string& line) { return line.rfind(path + ", line 3: the pattern [а{100000}]", 0) == 0; }),
              logged.end());
    EXPECT_EQ(apply("кот 5"), std::make_pair(std::string("кошка число"), std::size_t(2)));
}

TEST_F(DictionaryTest, APatternOverItsBudgetIsLeftOutFromThenOn)
{
    load("(а+)+$ = =x\nк = =г\n");
    // к followed by 40 а and !, so (а+)+$ backtracks until its budget runs out without a match.
    std::string hostile = "к";
    for (int i = 0; i < 40; ++i)
        hostile += "а";
    hostile += "!";
    // In UTF-8 к takes two bytes, so substr(2) drops it: only к to г applies, once.
    const std::string expected = "г" + hostile.substr(2);
    // The second pass must give the same result without the pattern trying again, which the single
    // budget message counted below confirms.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(apply(hostile), std::make_pair(expected, std::size_t(1))) << pass;
    // (а+)+$ would match ааа, so an unchanged text shows the pattern is no longer tried at all.
    EXPECT_EQ(apply("ааа"), std::make_pair(std::string("ааа"), std::size_t(0))) << "left out, not even harmless texts";
    std::size_t overBudget = 0;
    for (const std::string& message : messages())
        overBudget += message.rfind("The pattern [(а+)+$] exceeded its budget", 0) == 0;
    EXPECT_EQ(overBudget, 1u);

    // Another dictionary of the process, a voice made later, reads it no more.
    Dictionary later(log);
    // The failure outlives the dictionary: a new one on the same log refuses the pattern while
    // reading, keeps only к, and logs why.
    load("(а+)+$ = =x\nк = =г\n", later);
    EXPECT_EQ(later.Count(), 1u);
    const std::vector<std::string> logged = messages();
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        directory.filePath("dictionary.txt") + ", line 1: the pattern [(а+)+$] is left out: it exceeded its budget before"),
              logged.end());
}

TEST_F(DictionaryTest, AnEntryThatWouldBlowUpTheTextIsSkippedForIt)
{
    const std::string huge(4000, 'x');
    load("a = " + huge + "\nb = =$&$&$&$&$&$&$&$&$&$&$&$&$&$&$&$&\nc = d\n");
    // Four times the text and 4096 characters more is the most.
    EXPECT_EQ(apply("a c"), std::make_pair(huge + " d", std::size_t(2)));
    // Five characters allow 4116, but two copies of the 4000-character value make 8003, so the a
    // entry is skipped for this text while c still applies.
    EXPECT_EQ(apply("a a c"), std::make_pair(std::string("a a d"), std::size_t(1)));
    const std::string bs(1000, 'b');
    // Each b would become 16, so 16000 characters against 4 * 1000 + 4096 = 8096; the pattern
    // entry is skipped and the text stays.
    EXPECT_TRUE(apply(bs) == std::make_pair(bs, std::size_t(0)));
    std::size_t skipped = 0;
    for (const std::string& message : messages())
        skipped += message.rfind("The entry [", 0) == 0 && message.find("] is skipped") != std::string::npos;
    // One skip message for each text in which an entry was skipped.
    EXPECT_EQ(skipped, 2u);
}

TEST_F(DictionaryTest, ReadingLeavesTheFileAsItWas)
{
    // A byte order mark, a comment, CRLF line ends, a pattern that does not compile, a tab in a
    // key, a lone star, a line with no =, a section header and a last line with no line end: only
    // кот and пёс make entries.
    const std::string bytes = "\xEF\xBB\xBF# мой словарь\r\nкот = кошка\r\n(x = =y\r\nк\tот = z\r\n* = w\r\nx\r\n[s]\r\nпёс = собака";
    directory.writeFile("dictionary.txt", bytes);
    const std::string path = directory.filePath("dictionary.txt");
    // Read-only, so reading must not need to write the file; both readings must give the same
    // count.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    for (int pass = 0; pass < 2; ++pass)
    {
        dictionary.Clear();
        reader.ReadFile(platform::Utf8ToWide(path), dictionary);
        EXPECT_EQ(dictionary.Count(), 2u) << "the pattern (x does not compile";
    }
    // The bytes on disk are untouched after both readings.
    EXPECT_EQ(test::ReadBytes(path), bytes);
}
