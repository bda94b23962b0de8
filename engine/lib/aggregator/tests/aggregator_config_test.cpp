// Configuration of a whole engine against the fixture resource database:
// every resource of both languages loads, and a failed configuration leaves
// the engine able to take a later good one.
#include <aggregator/aggregator.h>
#include <base/data_branch.h>
#include <base/exception.h>
#include <base/string/istring_stream.h>
#include <base_test/engine_environment.h>
#include <base_test/test_database.h>
#include <core/data/token_description.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace tts::engine;

namespace {

class AggregatorConfigTest : public ::testing::Test
{
protected:
    // The construction tree holds only the database path, as ConnectionString.
    std::unique_ptr<Aggregator> engine(const std::string& database)
    {
        DataBranch construction(env.allocator, "Construction");
        OStringStream(construction.appendLeaf("ConnectionString").value) << database.c_str();
        return std::make_unique<Aggregator>(env.allocator, nullptr, 0, construction);
    }

    // SpeakPunc defaults to "False", so only the case that tests it passes another value.
    DataBranch configuration(const char* language, const char* pipeline, const char* speakPunc = "False")
    {
        DataBranch tree(env.allocator, "Configuration");
        OStringStream(tree.appendLeaf("Language").value) << language;
        OStringStream(tree.appendBranch("Developer").appendLeaf("Pipeline").value) << pipeline;
        OStringStream(tree.appendBranch("User").appendLeaf("SpeakPunc").value) << speakPunc;
        return tree;
    }

    // Gives the what() text of an engine Exception, or "" when the call returns. Other exception
    // types escape and fail the test.
    std::string failure(const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const Exception& e)
        {
            return e.what();
        }
        return "";
    }

    // A token-level run of one text through the configured pipeline.
    std::size_t tokensOf(Aggregator& aggregator, const char* text)
    {
        // A single Text token whose value field holds the text.
        TokenDescriptionList input{StlAllocator<TokenDescription>(env.allocator)};
        input.emplace_back(env.allocator, "Text").fields.appendLeaf("value").value = text;
        TokenDescriptionList output{StlAllocator<TokenDescription>(env.allocator)};
        aggregator.run(input, output);
        return output.size();
    }

    test::EngineEnvironment env;
    // A copy of the fixture database that a test may change.
    test::TestDatabase fixtureCopy;
};

TEST_F(AggregatorConfigTest, EveryResourceOfBothLanguagesLoads)
{
    auto aggregator = engine(VELTRA_FIXTURE_DB);
    for (const char* language : {"ru", "be"})
    {
        // Cleared for each language, so only this configuration's lines are counted.
        env.listener.messages.clear();
        aggregator->config(configuration(language, "TextToPhrases"));
        std::size_t resources = 0;
        for (const test::LoggedMessage& m : env.listener.messages)
            resources += m.text.rfind("Aggregator init resource: ", 0) == 0;
        // Each language must load exactly its own number of resources: 30 for "ru", 22 for "be".
        EXPECT_EQ(resources, std::string(language) == "ru" ? 30u : 22u) << language;
        // The same aggregator is reconfigured for each language, and each configuration must also
        // run a text.
        EXPECT_GT(tokensOf(*aggregator, "Мама мыла раму."), 0u);
    }
}

TEST_F(AggregatorConfigTest, BadValuesFailAndALaterGoodConfigurationWorks)
{
    auto aggregator = engine(VELTRA_FIXTURE_DB);
    // The aggregator starts from a working configuration, so each bad one replaces a good one.
    aggregator->config(configuration("ru", "TextToPhrases"));
    struct Case
    {
        const char* language;
        const char* pipeline;
        const char* speakPunc;
        const char* message;
    };
    // Unknown languages, an unknown pipeline name and a SpeakPunc that is not a boolean, each with
    // the exception text it must give.
    const Case cases[] = {
        {"en", "TextToPhrases", "False", "false && \"Unknown lang, can't configure dict resource.\""},
        {"de", "TextToPhrases", "False", "isOk"},
        {"ru", "TextToEverything", "False", "isOk"},
        {"ru", "TextToPhrases", "yes", "false && \"String to bool conversion\""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(failure([&] { aggregator->config(configuration(c.language, c.pipeline, c.speakPunc)); }), c.message);
        // After each failure, a good configuration in the other language must work again.
        aggregator->config(configuration("be", "TextToPhrases"));
        EXPECT_GT(tokensOf(*aggregator, "Добры дзень."), 0u) << c.language << " " << c.pipeline;
    }
}

TEST_F(AggregatorConfigTest, OneMalformedLineFailsTheWholeConfigurationNamingTheResource)
{
    // The database is changed only in a copy, so the other tests see the fixture unchanged.
    fixtureCopy.copyFrom(VELTRA_FIXTURE_DB);
    // The second line has two '=' signs, so it is the malformed one.
    fixtureCopy.replaceBlob("dictionaries\\pronunciation\\pronunciation_dict.txt", "что = што\nа = б = в\n");
    auto aggregator = engine(fixtureCopy.path());
    EXPECT_EQ(failure([&] { aggregator->config(configuration("ru", "TextToPhrases")); }),
              "false && \"Dict. word pair has wrong format.\"");
    bool named = false;
    // The error must come from the entity PronunciationDict and quote the bad line.
    for (const test::LoggedMessage& m : env.listener.messages)
        named = named || (m.severity == SEVERITY_ERROR && m.entity == "PronunciationDict" &&
                          m.text == "Dict. word pair has wrong format: 'а = б = в'.");
    EXPECT_TRUE(named);
}

TEST_F(AggregatorConfigTest, MissingBlobFailsTheConfiguration)
{
    fixtureCopy.copyFrom(VELTRA_FIXTURE_DB);
    // Removes every blob whose name starts with "voices".
    fixtureCopy.execute("DELETE FROM BlobResource WHERE Name LIKE 'voices%'");
    auto aggregator = engine(fixtureCopy.path());
    // The exception names both the database path and the missing blob.
    EXPECT_EQ(failure([&] { aggregator->config(configuration("ru", "TextToPhrases")); }),
              "The resource 'Voice' cannot be loaded. The resource database '" + fixtureCopy.path()
                  + "' has no blob 'voices\\st_ru_kalvent.htsvoice'. Reinstall Veltra to repair its resource database.");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "No blob resource with 'voices\\st_ru_kalvent.htsvoice' name was found."));
}

} // namespace
