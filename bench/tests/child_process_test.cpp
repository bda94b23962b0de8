/*
 * Runs two shell commands through runChild. One finishes, and its printed lines and exit status 3
 * come back. The other is killed at its 0.2-second limit, and what it printed before the kill is
 * kept.
 */
#include "child_process.h"

#include <gtest/gtest.h>

using namespace veltra::bench;

namespace {

TEST(ChildProcessTest, OutputAndStatusOfAFinishedChild)
{
    const ChildRun run = runChild({"sh", "-c", "echo one; echo two; exit 3"}, 60.0);
    EXPECT_EQ(run.output, "one\ntwo\n");
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_FALSE(run.timedOut);
}

TEST(ChildProcessTest, AChildBeyondItsTimeLimitIsKilledWithWhatItPrinted)
{
    const ChildRun run = runChild({"sh", "-c", "echo started; exec sleep 60"}, 0.2);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.output, "started\n");
    EXPECT_NE(run.exitStatus, 0);
    EXPECT_LT(run.seconds, 30.0);
}

}
