/*
 * Feeds SSML messages through readSsml into a FragmentBuilder and compares the fragments built,
 * flattened to one string by fragmentsOf, with expected strings. The cases cover entities, marks,
 * breaks, say-as, sub, unknown elements, comments and CDATA, messages that are not well-formed,
 * invalid UTF-8, and how spelling mode and the settings' prosody reach every fragment.
 */
#include <sd-veltra/fragment_builder.h>
#include <sd-veltra/ssml_reader.h>

#include <sapi/platform/wide_string.h>

#include <gtest/gtest.h>

#include <string>

using namespace veltra;
using namespace sapi::platform;

namespace {

// The fragments as "speak:TEXT", "spell:TEXT", "mark:NAME" and "silence:MS",
// separated by " | ".
std::string fragmentsOf(const std::string& message, const SpeechSettings& settings = {})
{
    FragmentBuilder builder(settings);
    readSsml(message, builder);
    std::string text;
    // Fragment texts are wide strings; converting them back to UTF-8 lets expectations be written
    // as the same literals as the input.
    for (const ScriptFragment& fragment : builder.fragments())
    {
        text += text.empty() ? "" : " | ";
        switch (fragment.action)
        {
        case SPVA_Speak:
            text += "speak:" + WideToUtf8(fragment.text);
            break;
        case SPVA_SpellOut:
            text += "spell:" + WideToUtf8(fragment.text);
            break;
        case SPVA_Bookmark:
            text += "mark:" + WideToUtf8(fragment.text);
            break;
        case SPVA_Silence:
            text += "silence:" + std::to_string(fragment.silenceMs);
            break;
        default:
            // Any other action shows as "other", so an unexpected fragment kind fails the
            // comparison instead of disappearing.
            text += "other";
        }
    }
    return text;
}

TEST(SsmlReader, ElementsBecomeFragments)
{
    // Breaks: a readable time wins, "1.5s" becoming 1500 and "99s" capped at 10000; without one
    // the strength decides, weak 150 and x-strong 1000, and a bare break gives 300. Text before a
    // mark keeps its trailing blank.
    const struct
    {
        const char* message;
        const char* fragments;
    } cases[] = {
        {"<speak>Привет, мир!</speak>", "speak:Привет, мир!"},
        {"<speak>a &lt; b &amp;&amp; c &gt; d &#1105;</speak>", "speak:a < b && c > d ё"},
        // An entity the reader does not know is text.
        {"<speak>а &foo; б</speak>", "speak:а &foo; б"},
        {"<speak>Раз <mark name=\"1:3\"/>два<mark name=\"__spd_1\"/></speak>",
         "speak:Раз  | mark:1:3 | speak:два | mark:__spd_1"},
        {"<speak>А<break time=\"500ms\"/>Б<break time=\"1.5s\"/>В<break strength=\"weak\"/>Г<break/>Д</speak>",
         "speak:А | silence:500 | speak:Б | silence:1500 | speak:В | silence:150 | speak:Г | silence:300 | speak:Д"},
        {"<speak><break time=\"99s\"/><break time=\"fast\" strength=\"x-strong\"/></speak>",
         "silence:10000 | silence:1000"},
        {"<speak>Код <say-as interpret-as=\"characters\">ФСБ</say-as> и <say-as interpret-as=\"date\">1.2</say-as></speak>",
         "speak:Код  | spell:ФСБ | speak: и  | speak:1.2"},
        {"<speak><sub alias=\"доктор\">Д-р</sub> <prosody rate=\"fast\"><emphasis>Айболит</emphasis></prosody></speak>",
         "speak:доктор | speak:Айболит"},
        // Unknown elements count for their content only; their names are never said.
        {"<speak><s><voice name=\"x\"><foo:bar>Текст</foo:bar></voice></s></speak>", "speak:Текст"},
        {"Просто текст", "speak:Просто текст"},
        {"<speak><!-- комментарий --><![CDATA[<как есть>]]></speak>", "speak:<как есть>"},
        {"<speak>   </speak>", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fragmentsOf(c.message), c.fragments) << c.message;
}

TEST(SsmlReader, AMessageThatIsNotWellFormedIsSpokenAsItsText)
{
    // When parsing fails the whole message is spoken as one fragment, each run from "<" to the
    // next ">" becoming one space, so "<speak>a < b</speak>" gives " a  ".
    const struct
    {
        const char* message;
        const char* fragments;
    } cases[] = {
        {"<speak>Привет <emphasis>мир</speak>", "speak: Привет  мир "},
        {"<speak>a < b</speak>", "speak: a  "},
        {"<speak>незакрытый", "speak: незакрытый"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fragmentsOf(c.message), c.fragments) << c.message;
}

TEST(SsmlReader, InvalidUtf8BecomesReplacementCharacters)
{
    // Each of the two bytes that are not UTF-8 becomes one U+FFFD, three bytes once converted
    // back.
    EXPECT_EQ(fragmentsOf("<speak>a\xFF\xFE b</speak>"), "speak:a\xEF\xBF\xBD\xEF\xBF\xBD b");
}

TEST(SsmlReader, SpellingModeSpellsEveryTextAndTheProsodyIsTheSettings)
{
    SpeechSettings settings;
    ASSERT_TRUE(settings.set("spelling_mode=on"));
    ASSERT_TRUE(settings.set("rate=50"));
    ASSERT_TRUE(settings.set("pitch=-20"));
    ASSERT_TRUE(settings.set("volume=0"));
    EXPECT_EQ(fragmentsOf("<speak>ab<mark name=\"m\"/>c</speak>", settings), "spell:ab | mark:m | spell:c");
    FragmentBuilder builder(settings);
    // rate=50, pitch=-20 and volume=0 map to 5, -2 and 50, and the loop checks them on the silence
    // from the break as well as on the text fragment.
    readSsml("<speak>a<break/></speak>", builder);
    for (const ScriptFragment& fragment : builder.fragments())
    {
        EXPECT_EQ(fragment.rate, 5);
        EXPECT_EQ(fragment.pitch, -2);
        EXPECT_EQ(fragment.volume, 50);
    }
}

}
