/*
 * Tests base64 encoding and decoding against the standard's test vectors, including bytes 0x00 and
 * 0xFF. Decoding stops at the first padding character and accepts an unpadded last group. Any
 * character outside the standard alphabet makes decoding throw an Exception with the text
 * "isBase64(chr)".
 */
#include <base/base64.h>
#include <base/exception.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

TEST(Base64, RfcVectorsRoundTrip)
{
    test::EngineEnvironment env;
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& [plain, encoded] : vectors)
    {
        String text(env.allocator);
        base64::encode(bytesOf(plain), text);
        EXPECT_EQ(text, encoded.c_str());
        // The vector starts non-empty, so a match shows that decode replaces the output rather
        // than appending to it.
        std::vector<std::uint8_t> decoded{1, 2, 3};
        base64::decode(text, decoded);
        EXPECT_EQ(decoded, bytesOf(plain));
    }
}

TEST(Base64, DecodingStopsAtPaddingAndHandlesPartialGroups)
{
    test::EngineEnvironment env;
    std::vector<std::uint8_t> bytes;
    // Decoding ends at the first "=", so the following group "Zm9v" adds nothing; reusing bytes on
    // the next call again shows the output is replaced.
    base64::decode(String("Zm8=Zm9v", env.allocator), bytes);
    EXPECT_EQ(bytes, bytesOf("fo"));
    base64::decode(String("Zm9vYg", env.allocator), bytes); // unpadded partial group
    EXPECT_EQ(bytes, bytesOf("foob"));
}

TEST(Base64, RejectsCharactersOutsideTheAlphabet)
{
    test::EngineEnvironment env;
    // A newline, a space, and the URL-safe letters "-" and "_" each fall outside the alphabet.
    for (const char* bad : {"Zm9v\nYmFy", "Zm 9v", "Zm9v-_"})
    {
        std::vector<std::uint8_t> bytes;
        try
        {
            base64::decode(String(bad, env.allocator), bytes);
            ADD_FAILURE() << bad;
        }
        catch (const Exception& e)
        {
            EXPECT_STREQ(e.what(), "isBase64(chr)");
        }
    }
}

} // namespace
