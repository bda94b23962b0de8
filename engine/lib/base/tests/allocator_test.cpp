/*
 * Tests the engine allocators inside a test::EngineEnvironment. Proxy allocators add each
 * allocation's size to themselves and every ancestor. makeNew and makeDelete construct and destroy
 * objects with exact byte accounting. makeShared returns both the object and its control block to
 * the allocator. DefaultAllocator allows only one live instance at a time.
 */
#include <base/exception.h>
#include <base/memory/default_allocator.h>
#include <base/memory/detail/make_new.h>
#include <base/memory/proxy_allocator.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tts::engine;

namespace {

// Counts live instances through the referenced int, so tests can see that destructors ran.
struct Counted
{
    explicit Counted(int& live) : m_live(live) { ++m_live; }
    ~Counted() { --m_live; }
    int& m_live;
    char payload[40] = {};
};

struct Throwing
{
    // Makes makeNew fail during construction, to check that the allocation is released again.
    Throwing() { throw std::runtime_error("constructor failed"); }
};

TEST(Allocator, ProxyTreeCountsAndReturnsToZero)
{
    test::EngineEnvironment env;
    ProxyAllocator engine("Engine", env.allocator);
    ProxyAllocator tokens("Token", engine);
    ProxyAllocator word("Word", tokens);
    // The root may already hold memory from the environment, so its checks are relative to this
    // snapshot.
    const std::size_t rootBefore = env.allocator.allocatedSize();

    void* block = word.allocate(100);
    EXPECT_EQ(word.allocatedSize(), 100u);
    EXPECT_EQ(tokens.allocatedSize(), 100u);
    EXPECT_EQ(engine.allocatedSize(), 100u);
    EXPECT_EQ(env.allocator.allocatedSize(), rootBefore + 100);
    // Memory taken from engine is counted there and above, but not in its tokens or word children.
    void* other = engine.allocate(10);
    EXPECT_EQ(engine.allocatedSize(), 110u);
    EXPECT_EQ(tokens.allocatedSize(), 100u);

    word.deallocate(block);
    engine.deallocate(other);
    EXPECT_EQ(word.allocatedSize(), 0u);
    EXPECT_EQ(tokens.allocatedSize(), 0u);
    EXPECT_EQ(engine.allocatedSize(), 0u);
    EXPECT_EQ(env.allocator.allocatedSize(), rootBefore);
    EXPECT_STREQ(word.name(), "Word");
}

TEST(Allocator, MakeNewAndDeleteBalance)
{
    test::EngineEnvironment env;
    ProxyAllocator proxy("Resource", env.allocator);
    int live = 0;
    Counted* object = proxy.makeNew<Counted>(live);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(proxy.allocatedSize(), sizeof(Counted));
    proxy.makeDelete(object);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(proxy.allocatedSize(), 0u);

    EXPECT_THROW(proxy.makeNew<Throwing>(), std::runtime_error);
    EXPECT_EQ(proxy.allocatedSize(), 0u);

    try
    {
        // A null pointer trips an assertion that throws Exception carrying the condition text.
        proxy.makeDelete(static_cast<Counted*>(nullptr));
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "p != NULL");
    }
}

TEST(Allocator, SharedObjectsReturnEverythingToTheirAllocator)
{
    test::EngineEnvironment env;
    ProxyAllocator proxy("Processor", env.allocator);
    int live = 0;
    {
        boost::shared_ptr<Counted> first = makeShared<Counted>(proxy, live);
        boost::shared_ptr<Counted> second = first;
        // Greater rather than equal, because the shared control block is allocated from the same
        // proxy.
        EXPECT_GT(proxy.allocatedSize(), sizeof(Counted)); // object and control block
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
    EXPECT_EQ(proxy.allocatedSize(), 0u);
}

TEST(Allocator, DefaultAllocatorIsASingleton)
{
    {
        DefaultAllocator first;
        EXPECT_EQ(&DefaultAllocator::instance(), &first);
        EXPECT_THROW(DefaultAllocator second, Exception);
        EXPECT_EQ(&DefaultAllocator::instance(), &first);
    }
    // Destroying the instance unregisters it, so instance() throws until another DefaultAllocator
    // is constructed.
    EXPECT_FALSE(DefaultAllocator::exists());
    EXPECT_THROW(DefaultAllocator::instance(), Exception);
    DefaultAllocator again;
    EXPECT_TRUE(DefaultAllocator::exists());
}

} // namespace
