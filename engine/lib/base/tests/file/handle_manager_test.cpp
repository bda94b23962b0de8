/*
 * Tests HandleManager<std::string>, which gives out numeric Handles for the objects it stores. As
 * the expected values show, a handle's low 16 bits pick an entry in an index table. The bits above
 * count how many times that entry has been issued, starting at 1. A handle therefore stops
 * matching once its entry is reused. The tests cover the order in which entries are reused, that
 * removals keep the other handles valid, the assertion text for bad handles, and the limit of
 * 0x10000 entries.
 */
#include <base/handle_manager.h>
#include <base_test/engine_environment.h>
#include <base_test/failure_text.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

class HandleManagerTest : public ::testing::Test
{
protected:
    test::EngineEnvironment env;
    HandleManager<std::string> handles{env.allocator};
};

TEST_F(HandleManagerTest, HandlesCountReissuesOfTheirEntry)
{
    const Handle first = handles.add("first");
    const Handle second = handles.add("second");
    // 0x10000 is entry 0 on its first issue; 0x10001 is entry 1.
    EXPECT_EQ(first, 0x10000u);
    EXPECT_EQ(second, 0x10001u);

    handles.remove(first);
    EXPECT_FALSE(handles.has(first));
    const Handle reused = handles.add("third");
    // Entry 0 is issued a second time, so its high part is 2 and the old 0x10000 no longer
    // matches.
    EXPECT_EQ(reused, 0x20000u);
    EXPECT_FALSE(handles.has(first));
    EXPECT_TRUE(handles.has(reused));
    EXPECT_EQ(handles.lookup(reused), "third");
    EXPECT_EQ(handles.lookup(second), "second");

    // Neither 0 nor a handle beyond the table names anything.
    EXPECT_FALSE(handles.has(0));
    // 0x10002 points at entry 2, which has never been created.
    EXPECT_FALSE(handles.has(0x10002));
}

TEST_F(HandleManagerTest, FreedEntriesAreReusedLastFreedFirst)
{
    const Handle a = handles.add("a");
    const Handle b = handles.add("b");
    const Handle c = handles.add("c");
    handles.remove(a);
    handles.remove(c);
    // c's entry 2 was freed last, so it comes back first, as 0x20002. a's entry 0 follows. With no
    // freed entries left, a new entry 3 is created as 0x10003.
    EXPECT_EQ(handles.add("d"), 0x20002u);
    EXPECT_EQ(handles.add("e"), 0x20000u);
    EXPECT_EQ(handles.add("f"), 0x10003u);
    EXPECT_EQ(handles.lookup(b), "b");
}

TEST_F(HandleManagerTest, RemovalKeepsOtherHandlesPointingAtTheirObjects)
{
    // Removing an object that is not the last moves the last one into its place.
    const Handle issued[] = {handles.add("zero"), handles.add("one"), handles.add("two"), handles.add("three")};
    handles.remove(issued[0]);
    handles.remove(issued[2]);
    EXPECT_EQ(handles.lookup(issued[1]), "one");
    EXPECT_EQ(handles.lookup(issued[3]), "three");
    handles.remove(issued[3]);
    EXPECT_EQ(handles.lookup(issued[1]), "one");
    EXPECT_TRUE(handles.has(issued[1]));
}

TEST_F(HandleManagerTest, UnknownHandlesFail)
{
    const Handle live = handles.add("live");
    const Handle released = handles.add("released");
    handles.remove(released);
    // Entry 5 is beyond the table, so the first check rejects it. The released handle's entry
    // exists, but its index points past the stored objects.
    EXPECT_EQ(test::failureText([&] { handles.lookup(0x10005); }), "indexHandle < m_indices.size()");
    EXPECT_EQ(test::failureText([&] { handles.lookup(released); }), "m_indices[indexHandle].index < m_objects.size()");
    // Removing the same handle twice is rejected by has().
    EXPECT_EQ(test::failureText([&] { handles.remove(released); }), "has(handle)");
    EXPECT_EQ(handles.lookup(live), "live");
}

TEST_F(HandleManagerTest, TableStopsWhereEntryPositionsWouldOverflowSixteenBits)
{
    // After 0x10000 adds the table holds 0x10000 entries, and the next add trips the size check.
    for (Handle i = 0; i < 0x10000; ++i)
        handles.add("");
    EXPECT_EQ(test::failureText([&] { handles.add(""); }), "m_indices.size() < kIdStep && \"Too many handles.\"");
}

}
