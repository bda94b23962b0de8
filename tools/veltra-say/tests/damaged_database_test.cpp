// veltra-say over a damaged resource database: the speech that needs the
// damaged part fails with a message naming the resource, the blob and the
// database, and no assertion report; the other language still speaks.
#include "tool_runner.h"

#include <base_test/damaged_database.h>
#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using veltra::test::runTool;
using veltra::test::ToolResult;

TEST(DamagedDatabase, ADamagedVoiceFailsItsLanguageWithAMessageAndTheOtherLanguageSpeaks)
{
    tts::engine::test::DamagedDatabase db(VELTRA_FIXTURE_DB);
    // Only the Russian voice's blob is damaged, so both Belarusian cases must still speak.
    db.flipBlobBytes("voices\\st_ru_kalvent.htsvoice");
    const tts::engine::test::TemporaryDirectory output;
    const std::string wav = output.filePath("speech.wav");
    // Failing cases must print this exact text, with the path the damaged database reports.
    const std::string message = "The resource 'Voice' cannot be loaded. The blob 'voices\\st_ru_kalvent.htsvoice' of the resource "
                                "database '" + db.path() + "' is damaged";

    const struct
    {
        const char* name;
        std::vector<std::string> arguments;
        // 1 where the run needs the damaged Russian voice and 0 for Belarusian.
        int status;
    } cases[] = {
        {"engine alone, Russian", {"--engine-only", "--lang", "ru", "Привет."}, 1},
        {"engine object, Russian", {"--lang", "ru", "Привет."}, 1},
        {"engine alone, Belarusian", {"--engine-only", "--lang", "be", "Добры дзень."}, 0},
        {"engine object, Belarusian", {"--lang", "be", "Добры дзень."}, 0},
    };
    // Each language runs once through the engine alone and once through the engine object, so the
    // failure and its message are checked on both paths.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The damaged database and a WAV file come first, then the case's options and text.
        std::vector<std::string> arguments = {"--db", db.path(), "-o", wav};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ToolResult result = runTool(VELTRA_SAY, arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        // Every case is checked for this, failing or not: a damaged blob must give a message and
        // no assertion report.
        EXPECT_EQ(result.err.find("Assertion failed"), std::string::npos) << result.err;
        if (c.status != 0)
            EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
}
