/*
 * Checks readModuleConfig on a temporary file: quoted and unquoted values, skipped comments and
 * blank lines, the defaults for an empty or missing file, and the problems reported for unreadable
 * lines.
 */
#include <sd-veltra/module_config.h>

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <string>

using namespace veltra;
using tts::engine::test::TemporaryDirectory;

namespace {

class ModuleConfigTest : public ::testing::Test
{
protected:
    // Each call overwrites the same file, so one test can read several texts in turn; the second
    // argument is the default database path.
    ModuleConfig read(const std::string& text)
    {
        m_folder.writeFile("veltra.conf", text);
        return readModuleConfig(m_folder.filePath("veltra.conf"), "/usr/share/veltra/resources.db");
    }

    TemporaryDirectory m_folder;
};

TEST_F(ModuleConfigTest, SettingsQuotedOrNotAndCommentsSkipped)
{
    // Quotes allow spaces inside a value and are removed, and blanks around a line or between name
    // and value are ignored.
    const ModuleConfig config = read("# Veltra\n"
                                     "VeltraDatabase \"/opt/veltra/my resources.db\"\n"
                                     "  VeltraDefaultVoice   \"Veltra Belarussian\"  \n"
                                     "VeltraLogFile /tmp/sd_veltra.log\n"
                                     "\n"
                                     "VeltraBlockLength 20\n");
    EXPECT_EQ(config.database, "/opt/veltra/my resources.db");
    EXPECT_EQ(config.defaultVoice, "Veltra Belarussian");
    EXPECT_EQ(config.logFile, "/tmp/sd_veltra.log");
    EXPECT_EQ(config.blockLengthMs, 20u);
    EXPECT_TRUE(config.problems.empty());
}

TEST_F(ModuleConfigTest, DefaultsApplyToWhatTheFileDoesNotGive)
{
    // An empty file and a missing file give the same defaults.
    for (const ModuleConfig& config : {read(""), readModuleConfig(m_folder.filePath("missing.conf"), "/usr/share/veltra/resources.db")})
    {
        EXPECT_EQ(config.database, "/usr/share/veltra/resources.db");
        EXPECT_EQ(config.defaultVoice, "Veltra Russian");
        EXPECT_EQ(config.logFile, "");
        EXPECT_EQ(config.blockLengthMs, 50u);
    }
    // A missing file is reported as exactly one problem.
    EXPECT_EQ(readModuleConfig(m_folder.filePath("missing.conf"), "/usr/share/veltra/resources.db").problems.size(), 1u);
}

TEST_F(ModuleConfigTest, WhatCannotBeReadIsNamedAndKeepsTheDefault)
{
    // A length below 10, above 100, with a unit, empty or negative is rejected and 50 is kept; an
    // unknown name on the next line is reported as a second, separate problem.
    for (const char* length : {"9", "101", "20ms", "", "-5"})
    {
        const ModuleConfig config = read(std::string("VeltraBlockLength ") + length + "\nVeltraSpeed 3\n");
        EXPECT_EQ(config.blockLengthMs, 50u) << length;
        ASSERT_EQ(config.problems.size(), 2u) << length;
        // rfind from position 0 checks only the prefix: the line number and the accepted range,
        // leaving the rest of the message free.
        EXPECT_EQ(config.problems[0].rfind("line 1: VeltraBlockLength needs 10 to 100", 0), 0u) << config.problems[0];
        EXPECT_EQ(config.problems[1], "line 2: unknown setting 'VeltraSpeed'");
    }
}

}
