// Configuration of a whole engine against the fixture resource database:
// every resource of both languages loads, and a failed configuration leaves
// the engine able to take a later good one.
#include <aggregator/aggregator.h>
#include <base/data_branch.h>
#include <base/exception.h>
#include <base/string/istring_stream.h>
#include <base_test/engine_environment.h>
#include <base_test/temporary_directory.h>
#include <core/data/token_description.h>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

using namespace tts::engine;

namespace {

class AggregatorConfigTest : public ::testing::Test
{
protected:
    // A copy of the fixture database that a test may change.
    std::string copyOfFixture()
    {
        const std::string path = folder.filePath("resources.db");
        std::ifstream in(VELTRA_FIXTURE_DB, std::ios::binary);
        std::ofstream(path, std::ios::binary) << in.rdbuf();
        return path;
    }

    void replaceBlob(const std::string& database, const char* name, const std::string& data)
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection, "UPDATE BlobResource SET Data = ? WHERE Name = ?", -1, &statement, nullptr), SQLITE_OK);
        sqlite3_bind_blob(statement, 1, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, name, -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        EXPECT_EQ(sqlite3_changes(connection), 1);
        sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    std::unique_ptr<Aggregator> engine(const std::string& database)
    {
        DataBranch construction(env.allocator, "Construction");
        OStringStream(construction.appendLeaf("ConnectionString").value) << database.c_str();
        return std::make_unique<Aggregator>(env.allocator, nullptr, 0, construction);
    }

    DataBranch configuration(const char* language, const char* pipeline, const char* speakPunc = "False")
    {
        DataBranch tree(env.allocator, "Configuration");
        OStringStream(tree.appendLeaf("Language").value) << language;
        OStringStream(tree.appendBranch("Developer").appendLeaf("Pipeline").value) << pipeline;
        OStringStream(tree.appendBranch("User").appendLeaf("SpeakPunc").value) << speakPunc;
        return tree;
    }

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
        TokenDescriptionList input{StlAllocator<TokenDescription>(env.allocator)};
        input.emplace_back(env.allocator, "Text").fields.appendLeaf("value").value = text;
        TokenDescriptionList output{StlAllocator<TokenDescription>(env.allocator)};
        aggregator.run(input, output);
        return output.size();
    }

    test::EngineEnvironment env;
    test::TemporaryDirectory folder;
};

TEST_F(AggregatorConfigTest, EveryResourceOfBothLanguagesLoads)
{
    auto aggregator = engine(VELTRA_FIXTURE_DB);
    for (const char* language : {"ru", "be"})
    {
        env.listener.messages.clear();
        aggregator->config(configuration(language, "TextToPhrases"));
        std::size_t resources = 0;
        for (const test::LoggedMessage& m : env.listener.messages)
            resources += m.text.rfind("Aggregator init resource: ", 0) == 0;
        EXPECT_EQ(resources, std::string(language) == "ru" ? 29u : 21u) << language;
        EXPECT_GT(tokensOf(*aggregator, "Мама мыла раму."), 0u);
    }
}

TEST_F(AggregatorConfigTest, BadValuesFailAndALaterGoodConfigurationWorks)
{
    auto aggregator = engine(VELTRA_FIXTURE_DB);
    aggregator->config(configuration("ru", "TextToPhrases"));
    struct Case
    {
        const char* language;
        const char* pipeline;
        const char* speakPunc;
        const char* message;
    };
    const Case cases[] = {
        {"en", "TextToPhrases", "False", "false && \"Unknown lang, can't configure dict resource.\""},
        {"de", "TextToPhrases", "False", "isOk"},
        {"ru", "TextToEverything", "False", "isOk"},
        {"ru", "TextToPhrases", "yes", "false && \"String to bool conversion\""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(failure([&] { aggregator->config(configuration(c.language, c.pipeline, c.speakPunc)); }), c.message);
        aggregator->config(configuration("be", "TextToPhrases"));
        EXPECT_GT(tokensOf(*aggregator, "Добры дзень."), 0u) << c.language << " " << c.pipeline;
    }
}

TEST_F(AggregatorConfigTest, OneMalformedLineFailsTheWholeConfigurationNamingTheResource)
{
    const std::string database = copyOfFixture();
    replaceBlob(database, "dictionaries\\pronunciation\\pronunciation_dict.txt", "что = што\nа = б = в\n");
    auto aggregator = engine(database);
    EXPECT_EQ(failure([&] { aggregator->config(configuration("ru", "TextToPhrases")); }),
              "false && \"Dict. word pair has wrong format.\"");
    bool named = false;
    for (const test::LoggedMessage& m : env.listener.messages)
        named = named || (m.severity == SEVERITY_ERROR && m.entity == "PronunciationDict" &&
                          m.text == "Dict. word pair has wrong format: 'а = б = в'.");
    EXPECT_TRUE(named);
}

TEST_F(AggregatorConfigTest, MissingBlobFailsTheConfiguration)
{
    const std::string database = copyOfFixture();
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection, "DELETE FROM BlobResource WHERE Name LIKE 'voices%'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
    auto aggregator = engine(database);
    EXPECT_EQ(failure([&] { aggregator->config(configuration("ru", "TextToPhrases")); }),
              "false && \"No blob resource was found.\"");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "No blob resource with 'voices\\st_ru_kalvent.htsvoice' name was found."));
}

} // namespace
