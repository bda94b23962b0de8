/*
 * Tests the singleton Log and its listeners. Messages written through EntityLog or LogWriter reach
 * each attached listener whose severity mask and optional entity filter accept them;
 * OStreamLogListener writes a bracketed severity tag and entity before the text. Adding a listener
 * twice, removing one not attached, an unknown severity and a second Log all fail with the
 * assertion text as the exception message. A listener may detach and re-attach itself inside
 * onMessage, and messages written while no Log exists are dropped without error.
 */
#include <base/exception.h>
#include <base/log/log.h>
#include <base/log/log_listener.h>
#include <base/memory/default_allocator.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace tts::engine;

namespace {

// Listener masks are bitwise combinations of severities; this one accepts all three.
constexpr unsigned kAll = SEVERITY_INFO | SEVERITY_WARNING | SEVERITY_ERROR;

class LogTest : public ::testing::Test
{
protected:
    test::EngineEnvironment env;
};

TEST_F(LogTest, OStreamListenerWritesHeaderAndText)
{
    std::ostringstream out;
    // Removed again before the output is checked, so later messages cannot reach the stream once
    // it goes out of scope.
    OStreamLogListener listener(env.allocator, out, kAll);
    env.log.addListener(listener);
    EntityLog entity(env.allocator, "TagExtraction");
    entity.info() << "construct";
    entity.warning() << "count " << 3;
    entity.error() << String("bad", env.allocator);
    // A writer destroyed with no text still emits its header followed by an empty line.
    LogWriter(env.allocator, SEVERITY_INFO, "Aggregator");
    env.log.remListener(listener);
    EXPECT_EQ(out.str(),
              "[INF][TagExtraction] construct\n"
              "[WRN][TagExtraction] count 3\n"
              "[ERR][TagExtraction] bad\n"
              "[INF][Aggregator] \n");
}

TEST_F(LogTest, MaskAndEntityFilterSelectMessages)
{
    test::CapturingLogListener infoOnly(env.allocator, SEVERITY_INFO);
    // Accepts every severity but only the Aggregator entity.
    test::CapturingLogListener aggregatorOnly(env.allocator, kAll, "Aggregator");
    env.log.addListener(infoOnly);
    env.log.addListener(aggregatorOnly);
    EntityLog(env.allocator, "Aggregator").warning() << "w";
    EntityLog(env.allocator, "Aggregator").info() << "i";
    EntityLog(env.allocator, "Resource").info() << "r";
    env.log.remListener(infoOnly);
    env.log.remListener(aggregatorOnly);

    // infoOnly takes the two INFO messages from both entities; aggregatorOnly takes the warning
    // and the INFO message from Aggregator but not "r".
    ASSERT_EQ(infoOnly.messages.size(), 2u);
    EXPECT_EQ(infoOnly.messages[0].text, "i");
    EXPECT_EQ(infoOnly.messages[1].text, "r");
    ASSERT_EQ(aggregatorOnly.messages.size(), 2u);
    EXPECT_EQ(aggregatorOnly.messages[0].severity, SEVERITY_WARNING);
    EXPECT_EQ(aggregatorOnly.messages[1].text, "i");
}

TEST_F(LogTest, ListenerRegistrationErrors)
{
    test::CapturingLogListener listener(env.allocator);
    env.log.addListener(listener);
    try
    {
        env.log.addListener(listener);
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "isNotFound && \"You are trying to add log listener which already added into log.\"");
    }
    env.log.remListener(listener);
    try
    {
        env.log.remListener(listener);
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "isFound && \"You are trying to remove log listener which is not added into log.\"");
    }
}

TEST_F(LogTest, FormatHeaderRejectsUnknownSeverity)
{
    test::CapturingLogListener listener(env.allocator);
    String header(env.allocator);
    // The header is the two bracketed tags with no trailing space; OStreamLogListener adds the
    // space before the text.
    listener.formatHeader(SEVERITY_WARNING, "Base", header);
    EXPECT_EQ(header, "[WRN][Base]");
    // Casting an integer forces a severity the formatter does not recognise.
    EXPECT_THROW(listener.formatHeader(static_cast<SeverityType>(4), "Base", header), Exception);
    // The rejection is also reported as an error through the environment's own listener.
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "false && \"Invalid severity\""));
}

// A listener that detaches and re-attaches itself while handling a message,
// as the diagnostics listener does, must not receive its own messages again.
class ReentrantListener : public LogListener
{
public:
    ReentrantListener(AllocatorBase& allocator, Log& log) : LogListener(allocator, kAll), m_log(log) {}

    void onMessage(SeverityType, const char*, const char* text) override
    {
        ++calls;
        // Detaching first keeps the inner message from reaching this listener again, so calls
        // stays at 1 instead of recursing.
        m_log.remListener(*this);
        EntityLog(allocator(), "Inner").info() << "echo of " << text;
        // Re-attaching inside dispatch means the log must tolerate its listener list changing
        // while it delivers a message.
        m_log.addListener(*this);
    }

    int calls = 0;

private:
    Log& m_log;
};

TEST_F(LogTest, ListenersMayDetachWhileHandlingAMessage)
{
    ReentrantListener reentrant(env.allocator, env.log);
    env.log.addListener(reentrant);
    EntityLog(env.allocator, "Outer").info() << "hello";
    env.log.remListener(reentrant);
    EXPECT_EQ(reentrant.calls, 1);
    // The inner message still reaches the environment's listener, which stayed attached
    // throughout.
    EXPECT_TRUE(env.listener.contains(SEVERITY_INFO, "echo of hello"));
}

TEST(LogLifetime, SecondInstanceFailsAndFirstStaysUsable)
{
    // This test manages the Log itself, so it starts from a bare DefaultAllocator rather than an
    // EngineEnvironment.
    DefaultAllocator allocator;
    {
        Log log(allocator);
        test::CapturingLogListener listener(allocator);
        log.addListener(listener);
        try
        {
            Log second(allocator);
            FAIL();
        }
        catch (const Exception& e)
        {
            EXPECT_STREQ(e.what(), "*instPtr == NULL && \"You are trying to create the second instance of the singleton log.\"");
        }
        EXPECT_EQ(&Log::instance(), &log);
        // The error from the failed second construction is delivered to the listener on the first
        // log.
        EXPECT_TRUE(listener.contains(SEVERITY_ERROR, "You are trying to create the second instance"));
        log.remListener(listener);
    }
    // Destroying the first log clears the singleton, so a new one can then be constructed.
    EXPECT_FALSE(Log::exists());
    Log again(allocator);
    EXPECT_EQ(&Log::instance(), &again);
}

TEST(LogLifetime, MessagesWithoutLogAreDropped)
{
    DefaultAllocator allocator;
    // With no Log in existence the error message is discarded and nothing throws.
    EXPECT_NO_THROW(EntityLog(allocator, "Nobody").error() << "lost");
}

} // namespace
