/*
 * Loads a key-value dictionary from an XML blob and checks find on keys that are repeated, given
 * after their value, empty-valued, escaped or absent, and checks a root with no elements. find
 * returns whether the key exists and writes the value into its out-string.
 */
#include <base/string/string.h>
#include <core/resource/resource/dictionary/key_value_dictionary.h>
#include <core_test/resource_fixture.h>

#include <gtest/gtest.h>

using namespace tts::engine;

namespace {

const char* const kPath = "dictionaries\\key_value.xml";

class KeyValueDictionaryTest : public test::ResourceFixture
{
};

TEST_F(KeyValueDictionaryTest, FirstPairInFileOrderGivesTheValue)
{
    // The blob opens with a UTF-8 byte order mark and an XML declaration. The third element lists
    // value before key, the fourth has an empty value, and the fifth uses an entity and CDATA, so
    // lookups use the decoded "a&b" and "<x>".
    db.blob(kPath, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                   "<root>\n"
                   "  <element><key>кг</key><value>килограмм</value></element>\n"
                   "  <element><key>кг</key><value>второй</value></element>\n"
                   "  <element><value>грамм</value><key>г</key></element>\n"
                   "  <element><key>пусто</key><value/></element>\n"
                   "  <element><key>a&amp;b</key><value><![CDATA[<x>]]></value></element>\n"
                   "</root>\n");
    const auto dictionary = make<KeyValueDictionary>("Units", {{"path", kPath}});
    const struct
    {
        const char* key;
        bool isFound;
        const char* value;
    } cases[] = {
        {"кг", true, "килограмм"},
        {"г", true, "грамм"},
        {"пусто", true, ""},
        {"a&b", true, "<x>"},
        {"мг", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        // Starts as "stale" so the check shows find overwrites it; on a miss the expected value is
        // "", so the out-string is cleared there too.
        String value("stale", env.allocator);
        EXPECT_EQ(dictionary->find(text(c.key), value), c.isFound);
        EXPECT_STREQ(value.c_str(), c.value);
    }
}

TEST_F(KeyValueDictionaryTest, EmptyRootGivesEmptyDictionary)
{
    // A root with no children loads, unlike "<root>text</root>", which the format-error cases
    // reject.
    db.blob(kPath, "<root/>");
    String value(env.allocator);
    EXPECT_FALSE(make<KeyValueDictionary>("Units", {{"path", kPath}})->find(text("кг"), value));
}

}
