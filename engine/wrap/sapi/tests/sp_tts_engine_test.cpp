// The voice as the host drives it, over the fixture resource database and
// its test voices, with a recording site.
#include <sapi/sp_tts_engine.h>

#include <sapi/bookmark_list.h>
#include <sapi/fragment_prosody.h>
#include <sapi/own_markup.h>
#include <sapi/platform/module_file.h>
#include <sapi/platform/path.h>
#include <sapi/platform/task_memory.h>
#include <sapi/platform/user_environment.h>
#include <sapi/platform/wide_string.h>

#include <base_test/temporary_directory.h>
#include <sapi_test/fragment_list.h>
#include <sapi_test/log_file.h>
#include <sapi_test/recording_site.h>
#ifndef _WIN32
#include <sapi_test/scoped_environment_variable.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace sapi;
using namespace sapi::platform;
using sapi::test::FragmentList;
using sapi::test::RecordingSite;
using tts::engine::test::TemporaryDirectory;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Concatenates the pieces in order. This builds the audio expected when separately spoken texts
// and silences follow one another.
Bytes Joined(const std::vector<Bytes>& pieces)
{
    Bytes joined;
    for (const Bytes& piece : pieces)
        joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Counts lines that begin with prefix. compare clips the length to the line's size, so a line
// shorter than prefix never matches.
std::size_t CountStartingWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&prefix](const std::string& line) {
        return line.compare(0, prefix.size(), prefix) == 0;
    }));
}

// Voices over the fixture database that log into a file of their own and
// read their configuration only from a temporary folder.
class SpTTSEngineTest : public ::testing::Test
{
protected:
    // Logging is switched on here, so every test can read the engine's messages back from the
    // file.
    SpTTSEngineTest() { m_log.SetEnabled(true); }

    SpTTSEngine::Setup MakeSetup()
    {
        SpTTSEngine::Setup setup;
        // Only this test's temporary folder is searched for configuration, so WriteConf fully
        // controls it.
        setup.confFolders = {platform::Utf8ToWide(m_conf.path())};
        setup.resourcePath = VELTRA_FIXTURE_DB;
        setup.log = &m_log;
        return setup;
    }

    std::unique_ptr<SpTTSEngine> MakeVoice(int language = Engine::kRussian)
    {
        auto voice = std::make_unique<SpTTSEngine>(MakeSetup());
        // The result of FinalConstruct is checked, but the voice is returned either way, so a
        // failure shows as a failed expectation.
        EXPECT_EQ(voice->FinalConstruct(), S_OK);
        // No voice name is given, only the language code: be for Belarusian and ru for anything
        // else.
        voice->SetVoice(L"", language == Engine::kBelarusian ? L"be" : L"ru");
        return voice;
    }

    void WriteConf(const std::string& name, const std::string& text)
    {
        // The parent folder is created first, because names like ru/dictionary.txt lie in a
        // subfolder.
        std::filesystem::create_directories(std::filesystem::path(m_conf.filePath(name)).parent_path());
        m_conf.writeFile(name, text);
    }

    // The log's messages from here on.
    void MarkLog() { m_logMark = test::LogMessages(m_log.GetPath()).size(); }
    std::vector<std::string> LogMessages() const
    {
        std::vector<std::string> messages = test::LogMessages(m_log.GetPath());
        // Drops the messages counted at the last MarkLog. min guards against a log shorter than
        // the mark, leaving an empty list instead of erasing past the end.
        messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(std::min(m_logMark, messages.size())));
        return messages;
    }

    // What one Speak call writes to a quiet site.
    Bytes Spoken(SpTTSEngine& voice, FragmentList& fragments, DWORD flags = 0)
    {
        // A fresh site with no actions set, so the voice never sees a rate, volume or abort
        // request.
        RecordingSite site;
        EXPECT_EQ(voice.Speak(flags, fragments.Head(), &site), S_OK);
        return site.Audio();
    }

    // A volume of 100 means the site's volume, as FragmentProsody shows; zero rate and pitch leave
    // the voice as it is.
    Bytes Spoken(SpTTSEngine& voice, const std::wstring& text, LONG rate = 0, USHORT volume = 100, LONG pitch = 0)
    {
        FragmentList fragments;
        fragments.Speak(text, rate, volume, pitch);
        return Spoken(voice, fragments);
    }

    // m_log is declared after m_logFolder because members are built in declaration order, and the
    // log's path comes from that folder.
    TemporaryDirectory m_conf;
    TemporaryDirectory m_logFolder;
    FileLog m_log{m_logFolder.filePath("voice.log")};
    std::size_t m_logMark = 0;
};

}

TEST(BookmarkList, EachBookmarkIsPlacedOnceAndTheRestTogether)
{
    BookmarkList list;
    // Add returns each bookmark's index, counting from 0.
    EXPECT_EQ(list.Add(L"a"), 0u);
    EXPECT_EQ(list.Add(L"b"), 1u);
    EXPECT_EQ(list.Add(L"c"), 2u);
    SPEVENT event{};
    // Place fills the event with the offset and the text of the bookmark at index 1.
    ASSERT_TRUE(list.Place(1, 500, event));
    EXPECT_EQ(event.ullAudioStreamOffset, 500u);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(event.lParam)), L"b");
    // A bookmark already placed, or an index never given, is refused, and the event is left
    // untouched, as the offset check below shows.
    EXPECT_FALSE(list.Place(1, 600, event)) << "placed twice";
    EXPECT_FALSE(list.Place(3, 600, event)) << "never given";
    EXPECT_EQ(event.ullAudioStreamOffset, 500u);

    // PlaceRest gives each bookmark not yet placed, in index order, all at the given offset. A
    // second call finds nothing left, while GetCount still counts all three.
    const std::vector<SPEVENT> rest = list.PlaceRest(900);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(rest[0].lParam)), L"a");
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(rest[1].lParam)), L"c");
    EXPECT_EQ(rest[0].ullAudioStreamOffset, 900u);
    EXPECT_EQ(rest[1].ullAudioStreamOffset, 900u);
    EXPECT_TRUE(list.PlaceRest(1000).empty());
    EXPECT_EQ(list.GetCount(), 3u);
}

TEST(BookmarkList, EventsCarryTheNumberAndACopyOfTheText)
{
    const struct
    {
        const wchar_t* text;
        LONG number;
    } cases[] = {
        {L"42", 42},
        {L"  -7 apples", -7},
        {L"+5", 5},
        {L"mark", 0},
        {L"", 0},
        {L"99999999999", std::numeric_limits<LONG>::max()},
        {L"-99999999999", std::numeric_limits<LONG>::min()},
    };
    BookmarkList list;
    for (const auto& c : cases)
    {
        std::wstring text = c.text;
        list.Add(text);
        // Overwriting the caller's string afterwards shows that the list kept its own copy of each
        // text.
        text = L"changed";
    }
    ASSERT_EQ(list.GetCount(), std::size(cases));
    const std::vector<SPEVENT> events = list.PlaceRest(1000);
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        // ReadNumber skips leading blanks, takes an optional sign and the digits, and stops at the
        // first other character. No digits gives 0. Values beyond LONG saturate, so 99999999999
        // reads as LONG max.
        EXPECT_EQ(BookmarkList::ReadNumber(cases[i].text), cases[i].number);
        EXPECT_EQ(events[i].eEventId, SPEI_TTS_BOOKMARK);
        EXPECT_EQ(events[i].elParamType, SPET_LPARAM_IS_STRING);
        EXPECT_EQ(events[i].ulStreamNum, 0u);
        // The number travels in wParam and the text in lParam, as a string pointer.
        EXPECT_EQ(static_cast<LPARAM>(events[i].wParam), cases[i].number);
        EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(events[i].lParam)), cases[i].text);
    }
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(FragmentProsody, RateAndPitchClampAndVolume100IsTheSiteVolume)
{
    // Rate is RateAdj plus the site rate, clamped to -10..10, and pitch is MiddleAdj clamped to
    // the same range. Volume is the fragment's own unless it is 100, in which case the site's
    // volume is used. For example, RateAdj 3 with site rate 4 gives 7, volume 100 at site volume
    // 60 gives 60, and pitch -2 stays -2. LONG max plus site rate 10 must come out as 10, not
    // overflow.
    const struct
    {
        LONG rateAdj;
        USHORT volume;
        LONG pitchAdj;
        int siteRate;
        int siteVolume;
        FragmentProsody expected;
    } cases[] = {
        {0, 100, 0, 0, 100, {0, 100, 0}},
        {3, 100, -2, 4, 60, {7, 60, -2}},
        {25, 40, 15, 0, 60, {10, 40, 10}},
        {-30, 0, -11, 0, 100, {-10, 0, -10}},
        {8, 100, 0, 5, 100, {10, 100, 0}},
        {-8, 100, 0, -5, 100, {-10, 100, 0}},
        {std::numeric_limits<LONG>::max(), 100, std::numeric_limits<LONG>::min(), 10, 100, {10, 100, -10}},
        {std::numeric_limits<LONG>::min(), 100, 0, -10, 100, {-10, 100, 0}},
    };
    for (const auto& c : cases)
    {
        SPVSTATE state{};
        state.RateAdj = c.rateAdj;
        state.Volume = c.volume;
        state.PitchAdj.MiddleAdj = c.pitchAdj;
        const FragmentProsody prosody = FragmentProsody::Of(state, c.siteRate, c.siteVolume);
        EXPECT_EQ(prosody.rate, c.expected.rate) << c.rateAdj << " + " << c.siteRate;
        EXPECT_EQ(prosody.volume, c.expected.volume) << c.volume << " at site " << c.siteVolume;
        EXPECT_EQ(prosody.pitch, c.expected.pitch) << c.pitchAdj;
    }
}

TEST_F(SpTTSEngineTest, FragmentsOfEqualProsodyAreSpokenAsOneText)
{
    const auto voice = MakeVoice();
    const Bytes once = Spoken(*voice, L"мама мыла раму");
    ASSERT_FALSE(once.empty());
    const Bytes apart = Joined({Spoken(*voice, L"мама мыла"), Spoken(*voice, L"раму")});
    // If one text and the same words spoken apart gave identical audio, the comparison below would
    // prove nothing, so the difference is asserted first.
    ASSERT_NE(once, apart);

    FragmentList fragments;
    fragments.Speak(L"мама").Speak(L"мыла").Bookmark(L"1").Speak(L"раму");
    MarkLog();
    EXPECT_EQ(Spoken(*voice, fragments), once);
    // The three equal-prosody fragments are collected into a single engine call.
    EXPECT_EQ(CountStartingWith(LogMessages(), "call Speak: "), 1u);
    // The bookmark travels to the engine wrapper in the text, as a tag.
    EXPECT_TRUE(Contains(LogMessages(), "call Speak: [мама мыла <mark name=\"0\"/> раму], lang: 0"));
    EXPECT_TRUE(Contains(LogMessages(), "text frag: мама")) << "the first fragment's text, up to its length";
}

TEST_F(SpTTSEngineTest, AProsodyChangeSpeaksWhatWasCollectedWithTheOldSettings)
{
    const auto voice = MakeVoice();
    const Bytes first = Spoken(*voice, L"мама мыла");
    const struct
    {
        const char* name;
        LONG rate;
        USHORT volume;
        LONG pitch;
    } cases[] = {
        {"rate", 5, 100, 0},
        {"volume", 0, 40, 0},
        {"pitch", 0, 100, 6},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        FragmentList fragments;
        fragments.Speak(L"мама").Speak(L"мыла").Speak(L"раму", c.rate, c.volume, c.pitch);
        // The first two fragments are spoken together with the old settings and the changed one
        // alone; the result is their concatenation.
        EXPECT_EQ(Spoken(*voice, fragments), Joined({first, Spoken(*voice, L"раму", c.rate, c.volume, c.pitch)}));
    }
}

TEST_F(SpTTSEngineTest, SiteVolumeAppliesToFragmentsOfVolume100)
{
    const auto voice = MakeVoice();
    // Its site never changes the volume.
    const auto reference = MakeVoice();
    const struct
    {
        USHORT siteVolume;
        USHORT fragmentVolume;
        USHORT heardVolume;
    } cases[] = {{50, 100, 50}, {50, 30, 30}, {100, 100, 100}, {20, 80, 80}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.siteVolume);
        RecordingSite site;
        // actions tells the voice that a volume change is waiting, and the voice reads the new
        // value from the site.
        site.actions = SPVES_VOLUME;
        site.volume = c.siteVolume;
        FragmentList fragments;
        fragments.Speak(L"мама.", 0, c.fragmentVolume);
        EXPECT_EQ(voice->Speak(0, fragments.Head(), &site), S_OK);
        // reference speaks through a quiet site, so its audio at heardVolume is what the expected
        // setting sounds like.
        EXPECT_EQ(site.Audio(), Spoken(*reference, L"мама.", 0, c.heardVolume));
    }
}

TEST_F(SpTTSEngineTest, RateAndPitchAreClampedBeforeMapping)
{
    const auto voice = MakeVoice();
    // Its site never changes the rate.
    const auto reference = MakeVoice();
    // The sum of site rate and fragment rate is clamped to -10..10 before mapping: 8 + 5 = 13 is
    // heard as 10, and 3 + 1 as 4. A pitch of 15 is heard as 10.
    const struct
    {
        const char* name;
        LONG siteRate;
        LONG rate;
        LONG pitch;
        LONG heardRate;
        LONG heardPitch;
    } cases[] = {
        {"fast", 0, 25, 0, 10, 0},
        {"slow", 0, -30, 0, -10, 0},
        {"site and fragment", 8, 5, 0, 10, 0},
        {"site rate applies", 3, 1, 0, 4, 0},
        {"high", 0, 0, 15, 0, 10},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingSite site;
        site.actions = SPVES_RATE;
        site.rate = c.siteRate;
        FragmentList fragments;
        fragments.Speak(L"мама.", c.rate, 100, c.pitch);
        EXPECT_EQ(voice->Speak(0, fragments.Head(), &site), S_OK);
        EXPECT_EQ(site.Audio(), Spoken(*reference, L"мама.", c.heardRate, 100, c.heardPitch));
    }
    RecordingSite site;
    site.actions = SPVES_RATE;
    site.rate = 3;
    // Fragment rate 40 on top of site rate 3.
    voice->Speak(0, FragmentList().Speak(L"мама.", 40).Head(), &site);
    // GetRate reports only the site rate, 3, not the clamped sum with the fragment's 40.
    EXPECT_FLOAT_EQ(voice->GetEngine().GetRate(), 3.0f);
    // The site rate stays until the site reports another.
    EXPECT_EQ(Spoken(*voice, L"мама.", 2), Spoken(*reference, L"мама.", 5));
}

TEST_F(SpTTSEngineTest, ASingleLetterIsSpokenByTheVoiceThatSaysItBest)
{
    // When a text trimmed of blanks is one lowercase letter, it may go to the other language's
    // engine. A Russian voice passes п and t to Belarusian, and a Belarusian voice passes а to
    // Russian. ж, a capital letter and two letters stay with the voice's own engine. The athok
    // line in conf.txt turns the switch off or on.
    const struct
    {
        const char* name;
        const char* conf;
        int voiceLanguage;
        const wchar_t* text;
        int spokenLanguage;
    } cases[] = {
        {"п by the Russian voice", "", Engine::kRussian, L" п\n", Engine::kBelarusian},
        {"t by the Russian voice", "", Engine::kRussian, L"t", Engine::kBelarusian},
        {"а by the Belarusian voice", "", Engine::kBelarusian, L"а", Engine::kRussian},
        {"ж stays", "", Engine::kRussian, L"ж", Engine::kRussian},
        {"capital П stays", "", Engine::kRussian, L"П", Engine::kRussian},
        {"two letters", "", Engine::kRussian, L"пп", Engine::kRussian},
        {"switch off", "athok = 0\n", Engine::kRussian, L"п", Engine::kRussian},
        {"switch on", "athok = yes\n", Engine::kRussian, L"п", Engine::kBelarusian},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Written before MakeVoice, because the configuration is read when the voice is
        // constructed.
        WriteConf("conf.txt", c.conf);
        const auto voice = MakeVoice(c.voiceLanguage);
        MarkLog();
        EXPECT_FALSE(Spoken(*voice, c.text).empty());
        const std::string language = ", lang: " + std::to_string(c.spokenLanguage);
        const std::vector<std::string> messages = LogMessages();
        // Exactly one engine call, carrying the chosen language after ", lang: ".
        EXPECT_EQ(CountStartingWith(messages, "call Speak: "), 1u);
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&language](const std::string& line) {
            return line.compare(0, 12, "call Speak: ") == 0 && line.find(language) != std::string::npos;
        }));
        // The switch applies to that one text only; the voice's engine and preprocessor keep their
        // own language.
        EXPECT_EQ(voice->GetEngine().GetLanguage(), c.voiceLanguage);
        EXPECT_EQ(voice->GetPreprocessor().GetLanguage(), c.voiceLanguage);
    }
}

TEST_F(SpTTSEngineTest, BookmarksAreSentWhenTheHostWantsThem)
{
    const auto voice = MakeVoice();
    const Bytes speech = Spoken(*voice, L"мама мыла раму.");
    // Offsets count 2 plus 16-bit samples: speech bytes / 2 samples of speech, plus 4800 samples
    // for the 100 ms silence at 48000 Hz.
    const ULONGLONG finalPosition = 2 + speech.size() / 2 + 4800;

    const struct
    {
        const char* name;
        ULONGLONG interest;
        bool sent;
    } cases[] = {
        {"bookmarks", SPFEI(SPEI_TTS_BOOKMARK), true},
        {"bookmarks and more", SPFEI(SPEI_TTS_BOOKMARK) | SPFEI(5), true},
        {"other events", SPFEI(5), false},
        {"none", 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingSite site;
        site.eventInterest = c.interest;
        FragmentList fragments;
        // Bookmark 12 comes before the speech, and two more come after the silence with nothing
        // left to speak.
        fragments.Bookmark(L"12").Speak(L"мама мыла раму.").Silence(100).Bookmark(L"-3 end").Bookmark(L"x");
        EXPECT_EQ(voice->Speak(0, fragments.Head(), &site), S_OK);
        EXPECT_EQ(site.Audio(), Joined({speech, Bytes(9600, 0)})) << "the bookmarks change nothing in the speech";
        if (!c.sent)
        {
            // Not even an empty AddEvents call is made.
            EXPECT_EQ(site.addEventsCalls, 0u);
            continue;
        }
        // The first with the speech after it, the others, after the last
        // speech, at the end.
        ASSERT_EQ(site.addEventsCalls, 2u);
        ASSERT_EQ(site.events.size(), 3u);
        const struct
        {
            LPARAM number;
            const wchar_t* text;
            ULONGLONG offset;
        } expected[] = {{12, L"12", 2}, {-3, L"-3 end", finalPosition}, {0, L"x", finalPosition}};
        for (std::size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(site.events[i].event.eEventId, SPEI_TTS_BOOKMARK);
            EXPECT_EQ(site.events[i].event.elParamType, SPET_LPARAM_IS_STRING);
            EXPECT_EQ(site.events[i].event.ullAudioStreamOffset, expected[i].offset);
            EXPECT_EQ(static_cast<LPARAM>(site.events[i].event.wParam), expected[i].number);
            EXPECT_EQ(site.events[i].text, expected[i].text);
        }
    }

    // The list starts empty at every call.
    RecordingSite site;
    voice->Speak(0, FragmentList().Bookmark(L"7").Head(), &site);
    ASSERT_EQ(site.events.size(), 1u);
    // Only the new bookmark, at the start offset; none from the earlier calls carry over.
    EXPECT_EQ(site.events[0].event.ullAudioStreamOffset, 2u);
}

// The test voices give a sound the same length wherever it stands, so the
// speech before a bookmark is as long as the words before it spoken alone;
// the two differ only by the quiet ends that trimming takes off a text
// (well under 10 ms).
TEST_F(SpTTSEngineTest, ABookmarkFallsWhereTheSpeechAfterItBegins)
{
    // 480 samples is 10 ms at 48000 Hz.
    constexpr ULONGLONG kTolerance = 480;
    for (const int language : {Engine::kRussian, Engine::kBelarusian})
    {
        SCOPED_TRACE(language);
        const auto voice = MakeVoice(language);
        RecordingSite site;
        FragmentList fragments;
        fragments.Speak(L"мама").Bookmark(L"1").Speak(L"мыла").Bookmark(L"2").Speak(L"раму, а папа спит.");
        ASSERT_EQ(voice->Speak(0, fragments.Head(), &site), S_OK);
        ASSERT_EQ(site.events.size(), 2u);
        // Samples in the first word, and in the first two words, each spoken alone.
        const ULONGLONG before[] = {Spoken(*voice, L"мама").size() / 2, Spoken(*voice, L"мама мыла").size() / 2};
        for (std::size_t i = 0; i < 2; ++i)
        {
            SCOPED_TRACE(i);
            // Taking off the base of 2 that stream offsets start from leaves a sample count.
            const ULONGLONG offset = site.events[i].event.ullAudioStreamOffset - 2;
            EXPECT_NEAR(static_cast<double>(offset), static_cast<double>(before[i]), kTolerance);
            // Sent before the audio that holds it.
            EXPECT_LE(site.events[i].samplesBefore, offset);
        }
        // The second bookmark lies inside the written audio, before its end.
        EXPECT_LT(site.events[1].event.ullAudioStreamOffset, 2 + site.Audio().size() / 2);
    }
}

TEST_F(SpTTSEngineTest, AbortStopsTheSpeechButNotTheBookmarks)
{
    const auto voice = MakeVoice();
    const std::wstring text = L"мама мыла раму. папа пил чай. дети спали.";
    RecordingSite whole;
    ASSERT_EQ(voice->Speak(0, FragmentList().Speak(text).Head(), &whole), S_OK);
    // At least three chunks are needed, so that stopping after two leaves speech unsaid.
    ASSERT_GE(whole.writes.size(), 3u);

    {
        SCOPED_TRACE("before the first fragment");
        RecordingSite site;
        // The abort is reported from the start. The voice stops before writing anything or sending
        // the bookmark, and polls the site's actions once.
        site.actions = SPVES_ABORT;
        EXPECT_EQ(voice->Speak(0, FragmentList().Bookmark(L"1").Speak(text).Head(), &site), S_OK);
        EXPECT_TRUE(site.writes.empty());
        EXPECT_EQ(site.addEventsCalls, 0u);
        EXPECT_EQ(site.actionCalls, 1u);
    }
    {
        SCOPED_TRACE("after two chunks");
        RecordingSite site;
        // The site reports its actions only after two writes. The two chunks written match the
        // uninterrupted run exactly.
        site.writesBeforeActions = 2;
        FragmentList fragments;
        fragments.Bookmark(L"1").Speak(text).Bookmark(L"2").Silence(100).Speak(L"кот.", 5);
        EXPECT_EQ(voice->Speak(0, fragments.Head(), &site), S_OK);
        ASSERT_EQ(site.writes.size(), 2u);
        EXPECT_EQ(site.writes[0], whole.writes[0]);
        EXPECT_EQ(site.writes[1], whole.writes[1]);
        // The first bookmark came with the first chunk, the second at the end.
        ASSERT_EQ(site.events.size(), 2u);
        EXPECT_EQ(site.events[0].event.ullAudioStreamOffset, 2u);
        EXPECT_EQ(site.events[1].text, L"2");
        // Bookmark 2, whose speech was cut off, is placed at the end of what was written: 2 plus
        // the samples written.
        EXPECT_EQ(site.events[1].event.ullAudioStreamOffset, 2 + site.Audio().size() / 2);
    }
    {
        SCOPED_TRACE("in one fragment of a megabyte");
        std::wstring huge;
        // About a million characters in one fragment; the stop after one write must not wait for
        // the rest of it.
        while (huge.size() < (1u << 20))
            huge += L"мама мыла раму. ";
        RecordingSite site;
        site.writesBeforeActions = 1;
        EXPECT_EQ(voice->Speak(0, FragmentList().Speak(huge).Bookmark(L"9").Head(), &site), S_OK);
        EXPECT_EQ(site.writes.size(), 1u);
        EXPECT_EQ(site.events.size(), 1u) << "sent at the end, though its speech was never reached";
    }
}

TEST_F(SpTTSEngineTest, SkipIgnoresTextButKeepsSilenceAndBookmarks)
{
    const auto voice = MakeVoice();
    RecordingSite site;
    // The site asks for a skip: the text is skipped, but the silence and the bookmark are still
    // honoured.
    site.scriptedActions = {SPVES_SKIP};
    FragmentList fragments;
    fragments.Speak(L"мама.").Silence(10).Bookmark(L"5").Speak(L"папа.");
    fragments.Add(SPVA_SpellOut, L"кот", 0, 100, 0, 20);
    EXPECT_EQ(voice->Speak(0, fragments.Head(), &site), S_OK);
    // Zeros only, (480 + 960) samples × 2 bytes. 10 ms of silence is 480 samples at 48000 Hz, and
    // the spelled-out fragment's last argument, 20, gives 960; none of the text is heard.
    EXPECT_EQ(site.Audio(), Bytes((480 + 960) * 2, 0));
    ASSERT_EQ(site.events.size(), 1u);
    EXPECT_EQ(site.events[0].text, L"5");
}

TEST_F(SpTTSEngineTest, ChunksArriveOnlyWhileNoActionIsPending)
{
    const auto voice = MakeVoice();
    const std::wstring text = L"мама мыла раму. папа пил чай. дети спали.";
    RecordingSite whole;
    ASSERT_EQ(voice->Speak(0, FragmentList().Speak(text).Head(), &whole), S_OK);
    const Bytes cat = Spoken(*voice, L"кот.", 0, 50);

    // A rate or volume change reported after the first write.
    for (const DWORD pending : {SPVES_RATE, SPVES_VOLUME})
    {
        SCOPED_TRACE(pending);
        RecordingSite site;
        site.writesBeforeActions = 1;
        site.actionsAfterWrites = pending;
        FragmentList fragments;
        // The silence comes while the change is pending; the next fragment
        // takes the new setting, the same as the old here.
        fragments.Speak(text).Silence(100).Speak(L"кот.", 0, 50);
        EXPECT_EQ(voice->Speak(0, fragments.Head(), &site), S_OK);
        ASSERT_GE(site.writes.size(), 2u);
        EXPECT_EQ(site.writes[0], whole.writes[0]);
        // After the first chunk, the rest of the text and the silence produce no audio. What
        // follows is exactly the next fragment spoken alone, since its setting matches.
        EXPECT_EQ(Joined(std::vector<Bytes>(site.writes.begin() + 1, site.writes.end())), cat);
    }
}

TEST_F(SpTTSEngineTest, FailuresOfTheSite)
{
    const auto voice = MakeVoice();
    {
        SCOPED_TRACE("a failed write stops the chunks of the sentence");
        // One sentence of two chunks, each written in pieces.
        const std::wstring text = L"мама мыла раму; папа пил чай - дети спали.";
        RecordingSite whole;
        MarkLog();
        EXPECT_EQ(voice->Speak(0, FragmentList().Speak(text).Head(), &whole), S_OK);
        EXPECT_EQ(CountStartingWith(LogMessages(), "call Speak: "), 1u);
        // One engine call writing in more than two pieces, so a stop after the first failed write
        // is visible.
        EXPECT_GT(whole.writeCalls, 2u);
        RecordingSite site;
        site.writeResult = E_FAIL;
        EXPECT_EQ(voice->Speak(0, FragmentList().Speak(text).Head(), &site), S_OK);
        // The failed write ends the sentence's chunks, yet Speak still gives S_OK.
        EXPECT_EQ(site.writeCalls, 1u);
    }
    {
        SCOPED_TRACE("bookmarks the site refuses are only logged");
        RecordingSite site;
        site.addEventsResult = E_FAIL;
        MarkLog();
        EXPECT_EQ(voice->Speak(0, FragmentList().Bookmark(L"1").Speak(L"мама.").Head(), &site), S_OK);
        EXPECT_EQ(site.addEventsCalls, 1u);
        EXPECT_FALSE(site.writes.empty());
        // The refusal is logged, the speech goes on, and the call ends with result 0.
        EXPECT_EQ(CountStartingWith(LogMessages(), "* Fail: add bookmarks (1]), "), 1u);
        EXPECT_TRUE(Contains(LogMessages(), "* speak end: 0x0"));
    }
}

TEST_F(SpTTSEngineTest, SilenceFragments)
{
    const auto voice = MakeVoice();
    const struct
    {
        ULONG ms;
        std::size_t bytes;
    } cases[] = {{0, 0}, {1, 96}, {250, 24000}, {10000, 960000}, {20000, 960000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ms);
        RecordingSite site;
        EXPECT_EQ(voice->Speak(0, FragmentList().Silence(c.ms).Head(), &site), S_OK);
        EXPECT_EQ(site.writes.size(), c.bytes == 0 ? 0u : 1u);
        EXPECT_EQ(site.Audio(), Bytes(c.bytes, 0));
    }

    // A silence ends the text collected before it.
    FragmentList fragments;
    fragments.Speak(L"мама").Silence(100).Speak(L"мыла");
    // The text on each side of the silence is spoken on its own, which the comparison with the
    // pieces spoken alone shows.
    EXPECT_EQ(Spoken(*voice, fragments), Joined({Spoken(*voice, L"мама"), Bytes(9600, 0), Spoken(*voice, L"мыла")}));
}

TEST_F(SpTTSEngineTest, SpellOutSpeaksEveryCharacterByItsNameAtOnceWithItsProsody)
{
    const auto voice = MakeVoice();
    FragmentList fragments;
    // The spelled-out fragment has rate 5 and volume 60.
    fragments.Speak(L"мама").Add(SPVA_SpellOut, L"к т", 5, 60).Speak(L"мыла");
    // A character alone is said by its name; the blank says nothing.
    EXPECT_EQ(Spoken(*voice, fragments), Joined({Spoken(*voice, L"мама"), Spoken(*voice, L"к", 5, 60),
                                                 Spoken(*voice, L"т", 5, 60), Spoken(*voice, L"мыла")}));
    // A lone letter sounds the same as this two-letter text, showing it is said by its name.
    EXPECT_EQ(Spoken(*voice, L"к"), Spoken(*voice, L"ка"));

    // Other actions say nothing.
    FragmentList others;
    others.Add(SPVA_Pronounce, L"кот").Add(SPVA_Section, L"кот").Add(SPVA_ParseUnknownTag, L"кот");
    // Pronounce, Section and unknown-tag fragments produce no audio.
    EXPECT_TRUE(Spoken(*voice, others).empty());
}

TEST_F(SpTTSEngineTest, SpeakPunctuationFlagNamesSigns)
{
    const auto voice = MakeVoice();
    FragmentList fragments;
    fragments.Speak(L"мама, папа");
    const Bytes silent = Spoken(*voice, fragments);
    // With SPF_NLP_SPEAK_PUNC the comma is said, making the audio longer.
    const Bytes spoken = Spoken(*voice, fragments, SPF_NLP_SPEAK_PUNC);
    EXPECT_EQ(Spoken(*voice, fragments), silent) << "the mode is set at every call";
    EXPECT_GT(spoken.size(), silent.size());
    // After the call the preprocessor is back to silent punctuation.
    EXPECT_EQ(voice->GetPreprocessor().GetPunctuationMode(), Preprocessor::kSilentPunctuation);
}

TEST_F(SpTTSEngineTest, InvalidHostInputGivesAResult)
{
    const auto voice = MakeVoice();
    RecordingSite site;
    SPVTEXTFRAG nullText{};
    nullText.State.eAction = SPVA_Speak;
    nullText.State.Volume = 100;
    // A Speak fragment with a null text but a length of 4.
    nullText.ulTextLen = 4;
    FragmentList valid;
    valid.Speak(L"мама.");

    EXPECT_EQ(voice->Speak(0, nullptr, &site), E_INVALIDARG);
    EXPECT_EQ(voice->Speak(0, valid.Head(), nullptr), E_INVALIDARG);
    EXPECT_EQ(voice->Speak(0, &nullText, &site), E_INVALIDARG);
    // A bad fragment anywhere in the list: nothing is spoken.
    FragmentList withNull;
    withNull.Speak(L"мама.").Speak(L"x");
    withNull.Last().pTextStart = nullptr;
    // The whole list is checked before anything is spoken: the valid first fragment is not heard
    // either.
    EXPECT_EQ(voice->Speak(0, withNull.Head(), &site), E_INVALIDARG);
    EXPECT_TRUE(site.writes.empty());

    // A null text of no length is an empty one, also first in the list,
    // whose text is logged.
    nullText.ulTextLen = 0;
    // A null text of length 0 counts as empty and gives S_OK.
    EXPECT_EQ(voice->Speak(0, &nullText, &site), S_OK);
    FragmentList emptyFirst;
    emptyFirst.Bookmark(L"").Speak(L"мама.");
    // An empty bookmark at the head of the list changes nothing in the audio.
    EXPECT_EQ(Spoken(*voice, emptyFirst), Spoken(*voice, L"мама."));
}

TEST_F(SpTTSEngineTest, ValuesThatAreNoCharactersAreSpokenAsReplacementCharacters)
{
    const auto voice = MakeVoice();
    // Each bad value becomes U+FFFD, with two in a row after the third word.
    const std::wstring replaced = L"мама\uFFFD мыла\uFFFD раму\uFFFD\uFFFD.";
    std::wstring text = L"мама";
    // 0xD800 and 0xDFFF are surrogate values and cannot stand alone as characters.
    text += static_cast<wchar_t>(0xD800);
    text += L" мыла";
    text += static_cast<wchar_t>(0xDFFF);
    text += L" раму";
    text += static_cast<wchar_t>(0x110000);
    text += static_cast<wchar_t>(-5);
    text += L".";
    const Bytes spoken = Spoken(*voice, text);
    EXPECT_FALSE(spoken.empty());
    EXPECT_EQ(spoken, Spoken(*voice, replaced));
    // Alone, as the single-letter switch sees it.
    EXPECT_EQ(Spoken(*voice, std::wstring(1, static_cast<wchar_t>(0xD800))), Spoken(*voice, L"\uFFFD"));
}

// Bad entries are logged and left out, when the file is read or when they
// first run beyond their budget; the rest of the dictionary works on.
TEST_F(SpTTSEngineTest, ABadUserDictionaryLeavesTheVoiceUsable)
{
    // Beside one valid replacement, the file holds an unbalanced parenthesis, a nested repetition,
    // a repeat count of 100000 and a 5000-character replacement.
    WriteConf("ru/dictionary.txt", "(мама = =папа\n"
                                   "(м+)+$ = =x\n"
                                   "а{100000} = =x\n"
                                   "мыла = стирала\n"
                                   "раму = " + std::string(5000, 'x') + "\n");
    const auto voice = MakeVoice();
    const Bytes expected = Spoken(*voice, L"мама стирала раму.");
    MarkLog();
    EXPECT_EQ(Spoken(*voice, L"мама мыла раму."), expected);
    // Forty м followed by ! give the nested pattern (м+)+$ a match it cannot complete, which is
    // the case the budget message below reports; the valid entry still applies.
    EXPECT_EQ(Spoken(*voice, L"мама мыла " + std::wstring(40, L'м') + L"!"),
              Spoken(*voice, L"мама стирала " + std::wstring(40, L'м') + L"!"));
    const std::vector<std::string> logged = LogMessages();
    EXPECT_EQ(CountStartingWith(logged, "The pattern [(м+)+$] exceeded its budget"), 1u);
    EXPECT_EQ(CountStartingWith(logged, "SpTTSEngine::"), 0u) << "nothing failed";
}

// A sentence whose synthesis fails (here the host's site throws while it
// is spoken) is logged and skipped; the other sentences are spoken, and
// the call succeeds. Only when nothing at all could be spoken does it fail.
TEST_F(SpTTSEngineTest, AFailingSentenceNeverSilencesTheOthers)
{
    class ThrowingSite : public RecordingSite
    {
    public:
        HRESULT Write(const void* buffer, ULONG byteCount, ULONG* written) override
        {
            // Throws on the first throwsLeft writes, then records normally.
            if (throwsLeft > 0)
            {
                --throwsLeft;
                throw std::runtime_error("the sentence failed");
            }
            return RecordingSite::Write(buffer, byteCount, written);
        }
        int throwsLeft = 1;
    };
    const auto voice = MakeVoice();
    const Bytes second = Spoken(*voice, L"Папа спит.");
    MarkLog();
    ThrowingSite site;
    EXPECT_EQ(voice->Speak(0, FragmentList().Speak(L"Мама мыла раму. Папа спит.").Head(), &site), S_OK);
    // The first sentence's audio is lost with the exception; what remains equals the second
    // sentence spoken alone.
    EXPECT_EQ(site.Audio(), second);
    EXPECT_EQ(CountStartingWith(LogMessages(), "SpTTSEngine::OnText, line 340: the sentence failed"), 1u);

    ThrowingSite never;
    never.throwsLeft = 1000;
    // Every write throws, so nothing at all is spoken and the call gives E_FAIL, logged as
    // 0x80004005.
    EXPECT_EQ(voice->Speak(0, FragmentList().Speak(L"Мама мыла раму. Папа спит.").Head(), &never), E_FAIL);
    EXPECT_TRUE(Contains(LogMessages(), "* speak end: 0x80004005"));
    // A text with nothing to say fails nothing.
    RecordingSite quiet;
    EXPECT_EQ(voice->Speak(0, FragmentList().Speak(L" ").Head(), &quiet), S_OK);
}

// Whatever the host's text looks like, it is read as characters: markup,
// entities, marks the user typed, stray angle brackets and ampersands,
// control and private-use characters. Nothing makes the sentence around it
// silent, and a typed mark is no bookmark.
TEST_F(SpTTSEngineTest, HostileTextsAreSpokenAsText)
{
    // Signs that are not named without spoken punctuation add nothing.
    const struct
    {
        std::wstring text;
        // saysMore marks texts whose letters or named signs add audio. The others hold only
        // unnamed signs or control characters, which add nothing.
        bool saysMore;
    } hostile[] = {
        {L"<root>", true},
        {L"</ag>", true},
        {L"<synt contour=\"9\">", true},
        {L"<synt contour=\"9\" pause=\"x\"/>", true},
        {L"a < b", true},
        {L"x<y>z", true},
        {L"&amp;", true},
        {L"&#0; &#xD800; &unknown;", true},
        {L"<mark name=\"1\"/>", true},
        {L"<stress pos=\"999\">дом</stress>", true},
        {L"<sub><orig>мама</orig><repl>папа</repl></sub>", true},
        {L"<![CDATA[ x ]]> <!-- y --> <?pi z?>", true},
        {L"<!DOCTYPE x [<!ENTITY e \"e\">]>", true},
        {std::wstring(1, kOwnMarkupStart) + L"<b>" + std::wstring(1, kOwnMarkupEnd), true},
        {L"]]> > >>", false},
        {std::wstring(L"\x01\x08\x0B\x1F\x7F"), false},
        {std::wstring(50, L'<'), false},
    };
    const auto voice = MakeVoice();
    const Bytes plain = Spoken(*voice, L"Мама мыла раму.");
    ASSERT_FALSE(plain.empty());
    for (const auto& c : hostile)
    {
        RecordingSite site;
        FragmentList fragments;
        // Each text sits inside the same sentence, so its audio can be compared with the plain
        // one.
        fragments.Speak(L"Мама " + c.text + L" мыла раму.");
        EXPECT_EQ(voice->Speak(0, fragments.Head(), &site), S_OK) << WideToUtf8(c.text);
        if (c.saysMore)
            EXPECT_GT(site.Audio().size(), plain.size()) << WideToUtf8(c.text);
        else
            EXPECT_EQ(site.Audio(), plain) << WideToUtf8(c.text);
        // Not even the typed mark tag produces a bookmark event.
        EXPECT_TRUE(site.events.empty()) << WideToUtf8(c.text);
    }
}

TEST_F(SpTTSEngineTest, ConstructionReadsTheConfigurationFromEveryFolder)
{
    TemporaryDirectory second;
    // Two folders: the first sets debug 0 and an audio trim value, and the second sets debug 1 and
    // athok 0.
    WriteConf("conf.txt", "debug = 0\n[audio]\ntrim_ru = 100;50\n");
    second.writeFile("conf.txt", "debug = 1\nathok = 0\n");
    FileLog log(m_logFolder.filePath("construction.log"));
    SpTTSEngine::Setup setup = MakeSetup();
    setup.confFolders.push_back(platform::Utf8ToWide(second.path()));
    setup.log = &log;
    SpTTSEngine voice(setup);
    ASSERT_EQ(voice.FinalConstruct(), S_OK);
    EXPECT_TRUE(log.IsEnabled()) << "the last folder's value counts";
    EXPECT_FALSE(voice.GetOptions().IsAthok());
    // Settings the second folder does not mention, like the audio section, are kept from the
    // first.
    EXPECT_EQ(voice.GetOptions().GetAudioOptions(), (Engine::AudioOptions{{"trim_ru", "100;50"}}));
    const std::vector<std::string> messages = test::LogMessages(log.GetPath());
    // The resource path from the setup is written to the log.
    EXPECT_TRUE(Contains(messages, std::string("db_path: ") + VELTRA_FIXTURE_DB));
}

TEST_F(SpTTSEngineTest, TheDefaultFoldersAreTheModuleAndApplicationDataFolders)
{
#ifndef _WIN32
    // Folders of the test's own, where the platform takes them from the
    // environment.
    const TemporaryDirectory common;
    const TemporaryDirectory user;
    const test::ScopedEnvironmentVariable commonVariable("XDG_CONFIG_DIRS", common.path());
    const test::ScopedEnvironmentVariable userVariable("XDG_CONFIG_HOME", user.path());
#endif
    // The same subfolder under each base, ending in the platform's separator.
    const std::wstring folder = std::wstring(L"OrvaneVeltraCommunity") + kPathSeparator;
    const std::vector<std::wstring> expected = {
        GetModuleFolder() + folder,
        GetCommonAppDataFolder() + folder,
        GetUserAppDataFolder() + folder,
    };
    // The order is module folder, then common, then user data; the previous test shows that a
    // later folder's value wins.
    EXPECT_EQ(SpTTSEngine::DefaultConfFolders(), expected);
    // A default-constructed Setup uses the same list.
    EXPECT_EQ(SpTTSEngine::Setup().confFolders, expected);
}

TEST_F(SpTTSEngineTest, AnEngineThatCannotBeMadeFailsTheConstruction)
{
    const std::string moduleDb = WideToUtf8(GetModuleFolder()) + "resources.db";
    // The fallback case depends on there being no database beside the module.
    ASSERT_FALSE(std::filesystem::exists(moduleDb));
    // Which path is tried: a Setup override beats a resource line in conf.txt, and that line beats
    // resources.db in the module folder.
    const struct
    {
        const char* name;
        std::string override;
        std::string conf;
        std::string dbPath;
    } cases[] = {
        {"override", m_conf.filePath("none.db"), "resource = /elsewhere.db\n", m_conf.filePath("none.db")},
        {"conf.txt", "", "resource = " + m_conf.filePath("conf.db") + "\n", m_conf.filePath("conf.db")},
        {"module folder", "", "", moduleDb},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteConf("conf.txt", c.conf);
        MarkLog();
        // No engine library yet in this one, so the path counts.
        SharedEngine shared;
        SpTTSEngine::Setup setup = MakeSetup();
        setup.resourcePath = c.override;
        setup.shared = &shared;
        SpTTSEngine voice(setup);
        // Each missing database fails FinalConstruct with E_OUTOFMEMORY, and the log names the
        // path that was tried.
        EXPECT_EQ(voice.FinalConstruct(), E_OUTOFMEMORY);
        const std::vector<std::string> messages = LogMessages();
        EXPECT_TRUE(Contains(messages, "db_path: " + c.dbPath));
        EXPECT_TRUE(Contains(messages, "(!) Err: engine/wrap/sapi/sp_tts_engine.cpp, SpTTSEngine::FinalConstruct, line 116"));
        EXPECT_TRUE(Contains(messages, "Can't create engine.: No resources: " + c.dbPath));
    }
}

TEST_F(SpTTSEngineTest, OutputFormat)
{
    const auto voice = MakeVoice();
    GUID formatId{};
    WAVEFORMATEX* format = nullptr;
    // A null pointer on either side gives E_POINTER, and format is left unset.
    EXPECT_EQ(voice->GetOutputFormat(nullptr, &format), E_POINTER);
    EXPECT_EQ(voice->GetOutputFormat(&formatId, nullptr), E_POINTER);
    EXPECT_EQ(format, nullptr);
    ASSERT_EQ(voice->GetOutputFormat(&formatId, &format), S_OK);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(formatId, SPDFID_WaveFormatEx);
    EXPECT_EQ(format->wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(format->nChannels, 1);
    EXPECT_EQ(format->nSamplesPerSec, 48000u);
    // 96000 bytes per second is 48000 samples × 2 bytes; a block is 2 bytes, one 16-bit mono
    // sample.
    EXPECT_EQ(format->nAvgBytesPerSec, 96000u);
    EXPECT_EQ(format->nBlockAlign, 2);
    EXPECT_EQ(format->wBitsPerSample, 16);
    EXPECT_EQ(format->cbSize, 0);
    // Freed with CoTaskMemFree, as the format comes from task memory.
    CoTaskMemFree(format);
}
