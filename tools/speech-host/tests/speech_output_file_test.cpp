/*
 * Tests which outputs SpeechOutputFile keeps. A regular file opened by path survives only a
 * successful close(). A FIFO is left in place even without a close, closing standard output leaves
 * STDOUT_FILENO open, and a path that cannot be opened throws with the system's reason.
 */
#include <speech-host/speech_output_file.h>
#include <speech-host/wav_writer.h>

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

using namespace veltra;

namespace {

class SpeechOutputFileTest : public ::testing::Test
{
protected:
    bool exists(const std::string& name) const { return std::filesystem::exists(directory.filePath(name)); }

    tts::engine::test::TemporaryDirectory directory;
};

TEST_F(SpeechOutputFileTest, AFileIsKeptOnlyOnceClosed)
{
    // An existing file is emptied on open, so afterwards only the three new bytes remain.
    directory.writeFile("old.wav", "an earlier recording");
    {
        SpeechOutputFile kept(directory.filePath("old.wav"));
        EXPECT_EQ(kept.name(), "'" + directory.filePath("old.wav") + "'");
        EXPECT_EQ(write(kept.descriptor(), "new", 3), 3);
        kept.close();
    }
    EXPECT_TRUE(exists("old.wav"));
    EXPECT_EQ(std::filesystem::file_size(directory.filePath("old.wav")), 3u);

    {
        // Destroyed without close(), so the file made on open is removed again.
        SpeechOutputFile abandoned(directory.filePath("failed.wav"));
        EXPECT_TRUE(exists("failed.wav"));
    }
    EXPECT_FALSE(exists("failed.wav"));
}

TEST_F(SpeechOutputFileTest, WhatIsNoRegularFileIsNeverRemoved)
{
    const std::string fifo = directory.filePath("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A reader, so that opening the FIFO for writing does not wait.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    {
        // A FIFO is no regular file, so leaving without close() does not remove it.
        SpeechOutputFile abandoned(fifo);
    }
    close(reader);
    EXPECT_TRUE(exists("fifo"));

    SpeechOutputFile standardOutput(SpeechOutputFile::kStandardOutput);
    EXPECT_EQ(standardOutput.descriptor(), STDOUT_FILENO);
    EXPECT_EQ(standardOutput.name(), "standard output");
    standardOutput.close();
    // F_GETFD returns -1 on a closed descriptor, so this shows that close() left standard output
    // open.
    EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1) << "standard output was closed";
}

TEST_F(SpeechOutputFileTest, AFileThatCannotBeMadeNamesTheCause)
{
    const std::string path = directory.filePath("missing/speech.wav");
    try
    {
        SpeechOutputFile output(path);
        ADD_FAILURE() << "a file was made in a missing folder";
    }
    catch (const WavWriteError& e)
    {
        // The cause comes from strerror of the open's error, here for a missing folder.
        EXPECT_EQ(std::string(e.what()), "cannot write '" + path + "': No such file or directory");
    }
}

}
