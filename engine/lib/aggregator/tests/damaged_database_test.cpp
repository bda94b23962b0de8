// A damaged resource database is refused with a message that says which
// resource of which database is damaged and how, never an assertion report;
// a damaged Russian voice leaves Belarusian speech alone.
#include <aggregator/aggregator.h>
#include <aggregator_test/aggregator_fixture.h>
#include <base/data_error.h>
#include <base_test/damaged_database.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// The voice blob both tests damage; its path also appears verbatim in the expected fault text of
// the first case.
const std::string kRussianVoice = "voices\\st_ru_kalvent.htsvoice";

class DamagedDatabaseTest : public ::testing::Test, public test::AggregatorFixture
{
protected:
    void configure(Aggregator& aggregator, const char* language)
    {
        // Applies the language's text-to-speech configuration, which is where a damaged database
        // is expected to throw.
        aggregator.config(configuration(language, "TextToSpeech"));
    }

    // The message of the DataError that `call` throws; fails the test when
    // it throws nothing or anything else.
    std::string dataError(const std::function<void()>& call)
    {
        // Handlers are matched in order, so a DataError is caught by its own handler before the
        // general std::exception one can report it as a different failure.
        try
        {
            call();
        }
        catch (const DataError& error)
        {
            return error.what();
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << "not a data error: " << error.what();
            return "";
        }
        // Reached only when `call` returns normally. The empty result then also fails the caller's
        // find checks, except a check for an empty string, which find reports at position 0.
        ADD_FAILURE() << "no failure";
        return "";
    }

    // The tests require that damaged data never surfaces as an error-severity assertion report.
    bool loggedAnAssertion() const { return env.listener.contains(SEVERITY_ERROR, "Assertion failed"); }
};

TEST_F(DamagedDatabaseTest, DamageFoundWhileConfiguringNamesTheResourceTheDatabaseAndTheFault)
{
    using Damage = std::function<void(test::DamagedDatabase&)>;
    // Each case pairs a damage with pieces its message must contain. The empty resource of the
    // truncation case matches any message, so only the path and the fault are checked there.
    const struct
    {
        const char* name;
        Damage damage;
        std::string resource;
        std::string fault;
    } cases[] = {
        {"bytes flipped in the voice", [](test::DamagedDatabase& db) { db.flipBlobBytes(kRussianVoice); }, "'Voice'",
         "The blob '" + kRussianVoice + "' of the resource database '"},
        {"a dictionary overwritten with noise",
         [](test::DamagedDatabase& db) { db.garbageBlob("dictionaries\\ag_words\\right_join_dict.txt"); },
         "'AGRightJoinDict'", "The blob 'dictionaries\\ag_words\\right_join_dict.txt' of the resource database '"},
        {"the word-forms XML overwritten with noise",
         [](test::DamagedDatabase& db) { db.garbageBlob("dictionaries\\morphology\\word_forms_dict.xml"); },
         "'WordFormsDict'", "is damaged: its bytes do not match their checksum."},
        {"the stress table dropped", [](test::DamagedDatabase& db) { db.dropTable("BrenzikStressWord"); },
         "'BaseStressDict'", "cannot be read: no such table: BrenzikStressWord."},
        {"the stress table's first page overwritten",
         [](test::DamagedDatabase& db) { db.garbageTablePage("BrenzikStressWord"); }, "'BaseStressDict'",
         "cannot be read: database disk image is malformed."},
        {"a morphology table dropped", [](test::DamagedDatabase& db) { db.dropTable("Paradigm"); }, "'Morphology'",
         "no such table: Paradigm."},
        {"the file cut short", [](test::DamagedDatabase& db) { db.truncate(0.6); }, "",
         "cannot be read: database disk image is malformed."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears earlier cases' log messages so the assertion and error-log checks below see only
        // this case.
        env.listener.messages.clear();
        // Each case damages its own DamagedDatabase made from the fixture database, so damages
        // never add up across cases.
        test::DamagedDatabase db(VELTRA_FIXTURE_DB);
        c.damage(db);
        // A new aggregator over the damaged file for each case. Only the Russian configuration is
        // attempted.
        const std::string message = dataError([&] { configure(*makeAggregatorOver(db.path()), "ru"); });
        EXPECT_NE(message.find(c.resource), std::string::npos) << message;
        EXPECT_NE(message.find(db.path()), std::string::npos) << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        EXPECT_FALSE(loggedAnAssertion());
        // An empty text matches any error-severity message, so this only requires that some error
        // was logged.
        EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "")) << "the fault is logged";
    }
}

TEST_F(DamagedDatabaseTest, ADamagedRussianVoiceLeavesBelarusianSpeechAlone)
{
    test::DamagedDatabase db(VELTRA_FIXTURE_DB);
    db.flipBlobBytes(kRussianVoice);
    auto aggregator = makeAggregatorOver(db.path());
    // The same aggregator that refused Russian over the damaged voice is then configured for
    // Belarusian without throwing, and its run must still yield at least one speech chunk.
    EXPECT_NE(dataError([&] { configure(*aggregator, "ru"); }).find("'Voice'"), std::string::npos);
    configure(*aggregator, "be");
    aggregator->run("Добры дзень.");
    EXPECT_GT(aggregator->getSpeechChunkCount(), 0u);
}

} // namespace
