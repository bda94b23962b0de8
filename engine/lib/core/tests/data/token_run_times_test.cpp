/*
 * Tests TokenRunTimes, which registers one run-time per token type in a fixed-size registry, each
 * with an allocator under a proxy allocator named "Token". Tests fill registry slots with
 * SlotHolder run-times: each construction takes a slot and fails when none is left, which is how
 * free slots are counted. They check names, parents and allocator counts while tokens of every
 * type live and after they are released. They also check that a second TokenRunTimes fails without
 * disturbing the first, and that one failing for lack of slots gives back every slot and byte it
 * took.
 */
#include <base/data_branch.h>
#include <base/enum.h>
#include <base/memory/proxy_allocator.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/lab_token.h>
#include <core/data/token/text_token.h>
#include <core/data/token_id.h>
#include <core/data/token_list.h>
#include <core/data/token_run_times.h>
#include <core/data/token_rt.h>
#include <core_test/failure.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tts::engine;

namespace {

// Minimal descriptions, one per type that can be made from one.
DataBranch descriptionOf(TokenType type, AllocatorBase& allocator)
{
    DataBranch fields(allocator);
    auto leaf = [&](const char* name, const char* value) { fields.appendLeaf(name).value = value; };
    switch (type)
    {
    case TT_TEXT: leaf("value", "a text long enough to need its own storage"); break;
    case TT_POSITION: leaf("value", "5"); break;
    case TT_FRAGMENT: leaf("value", "a fragment long enough to need its own storage"); leaf("category", "*"); break;
    case TT_UNIT_START: leaf("category", "Numeral"); break;
    case TT_WORD: leaf("value", "слово"); leaf("case", "*"); leaf("formsList", "[part_of_speech=noun];[case=dative]"); break;
    case TT_PUNCTUATION_MARK: leaf("value", ","); leaf("category", ","); break;
    case TT_PHONEMIC_WORD: leaf("value", "слово"); leaf("stress", "2"); leaf("isAgPrimary", "True"); break;
    case TT_SYLLABLE_END: leaf("count", "2"); break;
    case TT_SYNTAGMA_START: leaf("contour", "1"); leaf("pause", "(.)"); leaf("canBeSplitted", "False"); leaf("hasManualSyntMarkup", "False"); break;
    case TT_PHONEME: leaf("value", "a"); break;
    case TT_SPEECH: leaf("sound", "AQD+/zQS"); leaf("sampleFreq", "48000"); break;
    case TT_STRESS_LM_TAG_START: leaf("pos", "1"); break;
    case TT_SYNT_LM_TAG: leaf("contour", "1"); leaf("pause", "(.)"); break;
    default: break;
    }
    return fields;
}

// One token of every type: from a description where possible, by its
// constructor for Lab.
std::vector<TokenPtr<TokenBase>> oneTokenOfEachType(AllocatorBase& allocator)
{
    std::vector<TokenPtr<TokenBase>> tokens;
    for (TokenType t = enumeration::first<TokenType>(); t != enumeration::end<TokenType>(); t = enumeration::next(t))
    {
        // Lab is built by its constructor because its run-time cannot create one from a
        // description.
        if (t == TT_LAB)
        {
            const String x("x", allocator);
            tokens.push_back(token::make<LabToken>(allocator, PH_UNDEFINED, PH_UNDEFINED, PH_PAU, PH_UNDEFINED, PH_UNDEFINED, -1, -1,
                                                   false, false, -1, false, false, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                   -1, PH_UNDEFINED, false, false, -1, x, -1, x, -1, -1, -1, -1, -1, -1, -1,
                                                   x, -1, -1, -1, -1, -1, -1, -1, String("NONE", allocator), -1, -1, -1, -1, -1));
            continue;
        }
        // Each type's registered run-time makes the token, so a TokenRunTimes must be alive when
        // this is called.
        tokens.push_back(token::getRunTime(t)->create(descriptionOf(t, allocator)));
    }
    return tokens;
}

// A run-time that only occupies a registry slot.
struct SlotHolder : TokenRunTimeBase
{
    explicit SlotHolder(AllocatorBase& parent) : TokenRunTimeBase(parent, TT_TEXT) {}
    // Returns null; it is used only to hold a registry slot while alive.
    TokenPtr<TokenBase> create(const DataBranch&) override { return nullptr; }
};

class TokenRunTimesTest : public ::testing::Test
{
protected:
    TokenRunTimesTest() { token::initIdGenerator(); }
    ~TokenRunTimesTest() override { token::releaseIdGenerator(); }

    // Fills `count` registry slots; fails the test if they are not free.
    void occupy(std::size_t count)
    {
        // An ASSERT inside a helper returns only from the helper, and the calling test goes on.
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(test::failureOf([&] { slots.push_back(std::make_unique<SlotHolder>(slotAllocator)); }), "");
    }

    // The number of free registry slots; leaves them free.
    std::size_t freeSlots()
    {
        std::vector<std::unique_ptr<SlotHolder>> probes;
        // Keeps constructing until one construction throws, and that failed one must not keep a
        // slot. The probes are destroyed on return, which frees the slots they took.
        while (test::failureOf([&] { probes.push_back(std::make_unique<SlotHolder>(slotAllocator)); }).empty())
            ;
        return probes.size();
    }

    test::EngineEnvironment env;
    ProxyAllocator slotAllocator{"Slots", env.allocator};
    std::vector<std::unique_ptr<SlotHolder>> slots;
};

TEST_F(TokenRunTimesTest, RegistersEveryTypeUnderTheTokenAllocator)
{
    TokenRunTimes runTimes(env.allocator);
    EXPECT_STREQ(runTimes.name(), "Token");
    EXPECT_EQ(&runTimes.parent(), &env.allocator);
    for (TokenType t = enumeration::first<TokenType>(); t != enumeration::end<TokenType>(); t = enumeration::next(t))
    {
        TokenRunTimeBase* runTime = token::getRunTime(t);
        EXPECT_EQ(runTime->type(), t);
        EXPECT_STREQ(runTime->allocator().name(), enumeration::toString(t));
        EXPECT_EQ(&runTime->allocator().parent(), &runTimes);
        EXPECT_EQ(runTime->allocator().allocatedSize(), 0u);
    }
    // Thirty-two of the thirty-three slots.
    EXPECT_EQ(freeSlots(), 1u);
}

TEST_F(TokenRunTimesTest, AllocatorCountsReturnToZeroWhenTokensAreReleased)
{
    const std::size_t engineBefore = env.allocator.allocatedSize();
    {
        TokenRunTimes runTimes(env.allocator);
        // The run-times' own bookkeeping. Tokens add to this total because each type's allocator
        // is a child of runTimes.
        const std::size_t runTimesOnly = runTimes.allocatedSize();
        EXPECT_GT(runTimesOnly, 0u);
        {
            NullTokenListActionListener listener;
            TokenList list(env.allocator, listener);
            for (const TokenPtr<TokenBase>& t : oneTokenOfEachType(list))
                list.addBefore(nullptr, t);
            for (TokenType t = enumeration::first<TokenType>(); t != enumeration::end<TokenType>(); t = enumeration::next(t))
                EXPECT_GT(token::getRunTime(t)->allocator().allocatedSize(), 0u) << enumeration::toString(t);
            EXPECT_GT(runTimes.allocatedSize(), runTimesOnly);
        }
        for (TokenType t = enumeration::first<TokenType>(); t != enumeration::end<TokenType>(); t = enumeration::next(t))
            EXPECT_EQ(token::getRunTime(t)->allocator().allocatedSize(), 0u) << enumeration::toString(t);
        // Once the list is gone, every type's allocator is back to zero and runTimes is back to
        // its bookkeeping alone.
        EXPECT_EQ(runTimes.allocatedSize(), runTimesOnly);
    }
    EXPECT_EQ(env.allocator.allocatedSize(), engineBefore);
    // Destroying TokenRunTimes unregisters every run-time and frees all 33 slots.
    EXPECT_EQ(test::failureOf([] { token::getRunTime(TT_TEXT); }), "i != NULL");
    EXPECT_EQ(freeSlots(), 33u);
}

TEST_F(TokenRunTimesTest, SecondHolderFailsCleanlyAndTheFirstStaysUsable)
{
    TokenRunTimes first(env.allocator);
    const std::size_t engineBefore = env.allocator.allocatedSize();

    // The second construction asserts on isOk and logs an error, but keeps no memory and no slot,
    // and the first stays registered.
    EXPECT_EQ(test::failureOf([&] { TokenRunTimes second(env.allocator); }), "isOk");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "Assertion failed. "));
    EXPECT_EQ(env.allocator.allocatedSize(), engineBefore);
    EXPECT_EQ(freeSlots(), 1u);

    for (TokenType t = enumeration::first<TokenType>(); t != enumeration::end<TokenType>(); t = enumeration::next(t))
        EXPECT_EQ(&token::getRunTime(t)->allocator().parent(), &first) << enumeration::toString(t);
    {
        const std::vector<TokenPtr<TokenBase>> tokens = oneTokenOfEachType(env.allocator);
        EXPECT_EQ(tokens.size(), 32u);
    }
    EXPECT_EQ(env.allocator.allocatedSize(), engineBefore);
}

TEST_F(TokenRunTimesTest, FailureLeavesNothingBehindWhereverTheRegistryRunsOut)
{
    const std::size_t engineBefore = env.allocator.allocatedSize();
    // free runs from 0 to 31, always short of the 32 slots needed. For example, free = 5 occupies
    // 28 slots; construction fails, and 5 must still be free afterwards.
    for (std::size_t free = 0; free < 32; ++free)
    {
        SCOPED_TRACE(free);
        occupy(33 - free);
        EXPECT_EQ(test::failureOf([&] { TokenRunTimes runTimes(env.allocator); }), "isOk");
        EXPECT_EQ(freeSlots(), free);
        slots.clear();
        EXPECT_EQ(env.allocator.allocatedSize(), engineBefore);
    }
    // With 32 free slots construction succeeds, so the loop above stops exactly at the limit.
    occupy(1);
    EXPECT_EQ(test::failureOf([&] { TokenRunTimes runTimes(env.allocator); }), "");
}

} // namespace
