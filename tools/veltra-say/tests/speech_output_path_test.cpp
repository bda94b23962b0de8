/*
 * Checks how speechOutputPath picks where speech goes. With no -o it returns "-" for standard
 * output, unless that output is a terminal, where it throws the UsageError text the tool prints.
 * An explicit -o, "-" included, wins whether or not there is a terminal.
 */
#include "../speech_output_path.h"

#include <gtest/gtest.h>

using namespace veltra;

namespace {

TEST(SpeechOutputPath, StandardOutputOnlyWhenItIsNoTerminalOrWhenAsked)
{
    Options options;
    EXPECT_EQ(speechOutputPath(options, false), "-");
    try
    {
        speechOutputPath(options, true);
        ADD_FAILURE() << "speech was sent to a terminal";
    }
    catch (const UsageError& e)
    {
        EXPECT_STREQ(e.what(), "standard output is a terminal; give -o FILE.wav (or -o - to force)");
    }
    for (const bool terminal : {false, true})
    {
        options.output = "-";
        EXPECT_EQ(speechOutputPath(options, terminal), "-");
        options.output = "speech.wav";
        EXPECT_EQ(speechOutputPath(options, terminal), "speech.wav");
    }
}

}
