/*
 * Checks that a VoiceResource built through the resource fixture keeps a binary blob unchanged,
 * and that a missing blob or a missing path parameter stops it with a failed assertion and a
 * logged error. Each test stores its data in the fixture's database before it builds the resource.
 */
#include <core/resource/resource/voice_resource.h>
#include <core_test/failure.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

const char* const kPath = "voices\\st_ru_kalvent.htsvoice";

using VoiceResourceTest = test::ResourceFixture;

TEST_F(VoiceResourceTest, HoldsTheWholeBlobByteForByte)
{
    // Voice files are binary: NUL bytes, line breaks and a leading byte
    // order mark are data.
    const char bytes[] = "\xEF\xBB\xBF[GLOBAL]\r\n\0\x01\xFF\n\n";
    // sizeof(bytes) - 1 drops the NUL the literal adds at its end, and the length-taking
    // constructor keeps the embedded NUL that a plain char* constructor would cut off.
    const std::string voice(bytes, sizeof(bytes) - 1);
    db.blob(kPath, voice);
    const auto resource = make<VoiceResource>("Voice", {{"path", kPath}});
    EXPECT_EQ(resource->type(), RT_VOICE);
    // ASSERT rather than EXPECT, so that the comparison below never reads past a shorter buffer.
    ASSERT_EQ(resource->getSize(), voice.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(resource->getData()), resource->getSize()), voice);
}

TEST_F(VoiceResourceTest, MissingBlobOrPathStopsTheConfiguration)
{
    // No blob was stored in this test, so the lookup fails and the failure text names the database
    // file.
    EXPECT_EQ(test::failureOf([&] { make<VoiceResource>("Voice", {{"path", kPath}}); }),
              "The resource database '" + db.path() + "' has no blob 'voices\\st_ru_kalvent.htsvoice'.");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "No blob resource with 'voices\\st_ru_kalvent.htsvoice' name was found."));
    // Without a path leaf the failed assertion's condition text is only "false".
    EXPECT_EQ(test::failureOf([&] { make<VoiceResource>("Voice", {}); }), "false");
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "There is no 'path' list in databranch."));
}

}
