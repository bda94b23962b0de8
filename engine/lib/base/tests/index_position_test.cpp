/*
 * Checks IndexPosition's state cycle: getPosition throws while unset, setPosition and reset switch
 * the state, and passing kUnset to setPosition raises the isSet() assertion while leaving the
 * position unset.
 */
#include <base/exception.h>
#include <base/type/index_position.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

using namespace tts::engine;

TEST(IndexPosition, SetResetAndUnsetValue)
{
    test::EngineEnvironment env;
    IndexPosition position;
    EXPECT_FALSE(position.isSet());
    EXPECT_THROW(position.getPosition(), Exception);
    position.setPosition(3);
    EXPECT_TRUE(position.isSet());
    EXPECT_EQ(position.getPosition(), 3u);
    position.reset();
    EXPECT_FALSE(position.isSet());

    // Storing the unset value through setPosition is a caller error.
    try
    {
        position.setPosition(IndexPosition::kUnset);
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "isSet()");
    }
    EXPECT_FALSE(position.isSet());
}
