// Configurations one after another: a resource made once is taken again by
// every later configuration that lists it, never read again, and the
// speech after a change back is the speech before it.
#include <aggregator/aggregator.h>
#include <aggregator/resource_cache.h>
#include <aggregator_test/aggregator_fixture.h>
#include <base_test/test_database.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_manager.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// Fixture whose configure step performs one config call and then counts, from that call's log
// messages alone, how many resources it set up (listed) and how many of those it took from the
// cache (reused). When reused equals listed, nothing was made anew.
class AggregatorReconfigurationTest : public ::testing::Test, public test::AggregatorFixture
{
protected:
    // Configures and counts the resources made and the resources taken again.
    void configure(Aggregator& aggregator, const char* language, const char* rate, const char* pitch = "0")
    {
        // Clearing the log first keeps earlier configurations' messages out of both counts.
        env.listener.messages.clear();
        aggregator.config(configuration(language, "TextToSpeech", {{"Rate", rate}, {"Pitch", pitch}}));
        listed = reused = 0;
        for (const test::LoggedMessage& m : env.listener.messages)
        {
            // rfind with a start position of 0 matches only at the very start, so this is a
            // starts-with test. The bool adds as 0 or 1.
            listed += m.text.rfind("Aggregator init resource: ", 0) == 0;
            reused += m.text.rfind("Aggregator reuses resource: ", 0) == 0;
        }
    }

    // Both counts hold the results of the most recent configure call only.
    std::size_t listed = 0;
    std::size_t reused = 0;
};

const char kText[] = "мама мыла раму.";

TEST_F(AggregatorReconfigurationTest, ChangesBackGiveTheSameSpeechWithEveryResourceTakenAgain)
{
    auto aggregator = makeAggregatorOver(VELTRA_FIXTURE_DB);
    configure(*aggregator, "ru", "1");
    EXPECT_EQ(reused, 0u);
    const std::vector<std::uint8_t> russian = speechOf(*aggregator, kText);

    configure(*aggregator, "ru", "1.5", "2");
    // A change of rate and pitch alone still takes back every listed resource, yet the speech
    // differs.
    EXPECT_EQ(reused, listed);
    EXPECT_NE(speechOf(*aggregator, kText), russian);
    configure(*aggregator, "ru", "1");
    EXPECT_EQ(reused, listed);
    EXPECT_EQ(speechOf(*aggregator, kText), russian);

    // The first Belarusian configuration makes what only Belarusian lists.
    configure(*aggregator, "be", "1");
    // Belarusian shares some resources with Russian (reused > 0) but also lists resources not yet
    // made (reused < listed).
    EXPECT_GT(reused, 0u);
    EXPECT_LT(reused, listed);
    const std::vector<std::uint8_t> belarusian = speechOf(*aggregator, kText);
    EXPECT_NE(belarusian, russian);
    // Once both languages have been configured, switching between them makes nothing new. Each
    // language gives back the exact bytes recorded for it.
    for (const char* language : {"ru", "be", "ru"})
    {
        configure(*aggregator, language, "1");
        EXPECT_EQ(reused, listed) << language;
        EXPECT_EQ(speechOf(*aggregator, kText), std::string(language) == "ru" ? russian : belarusian) << language;
    }
}

TEST_F(AggregatorReconfigurationTest, AResourceTakenAgainIsNotReadAgain)
{
    // The test works on a copy, so that blob rows can be deleted without touching the shared
    // fixture database.
    test::TestDatabase copy;
    copy.copyFrom(VELTRA_FIXTURE_DB);
    auto aggregator = makeAggregatorOver(copy.path());
    configure(*aggregator, "ru", "1");
    configure(*aggregator, "be", "1");
    // The rows are deleted only after both languages have been configured. Later configurations of
    // either language still speak, so the cached resources were not read from the database again.
    copy.execute("DELETE FROM BlobResource");
    for (const char* language : {"ru", "be"})
    {
        configure(*aggregator, language, "2");
        EXPECT_FALSE(speechOf(*aggregator, kText).empty()) << language;
    }
    // A new aggregator has to read them and finds none.
    aggregator.reset();
    // A new aggregator over the emptied copy has nothing cached to take, so building the Russian
    // resources fails.
    auto fresh = makeAggregatorOver(copy.path());
    EXPECT_ANY_THROW(fresh->config(configuration("ru", "TextToSpeech")));
}

// A resource is taken again only over the very resources its parameters
// named when it was made.
TEST_F(AggregatorReconfigurationTest, ACachedResourceMatchesOnlyOverTheSameResourcesItNames)
{
    // Every resource built here is a separate object, even when two share a name.
    const auto resource = [this](const char* name) {
        return boost::make_shared<ResourceBase>(env.allocator, RT_SIMPLE_DICTIONARY, name);
    };
    ResourceManager first(env.allocator);
    first.add(resource("Base"));
    ResourceConfig config(env.allocator, "IsolatedStressDictionary", "Aggregate");
    config.parameters.appendLeaf("baseStressDict").value = "Base";
    config.parameters.appendLeaf("table").value = "Words";
    const boost::shared_ptr<ResourceBase> aggregate = resource("Aggregate");
    ResourceCache cache(env.allocator);
    // The entry is tied to the config and to the objects in `first` that the config's parameters
    // name.
    cache.add(config, first, aggregate);
    EXPECT_EQ(cache.find(config, first), aggregate);

    ResourceManager second(env.allocator);
    second.add(resource("Base"));
    // `second` holds a different object that is also called "Base". A match needs the very same
    // object, not just the same name.
    EXPECT_FALSE(cache.find(config, second)) << "another resource of the same name";
    EXPECT_FALSE(cache.find(config, ResourceManager(env.allocator))) << "no resource of that name";

    // Each copy differs from config in one thing only: a parameter value, the type or the name.
    // None of them finds the entry.
    ResourceConfig otherTable(config, env.allocator);
    otherTable.parameters.findLeaf("table").value = "Other";
    ResourceConfig otherType(config, env.allocator);
    otherType.type = "FullStressDictionary";
    ResourceConfig otherName(config, env.allocator);
    otherName.name = "Other";
    for (const ResourceConfig* other : {&otherTable, &otherType, &otherName})
        EXPECT_FALSE(cache.find(*other, first));
}

}
