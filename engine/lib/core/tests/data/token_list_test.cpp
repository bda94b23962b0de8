/*
 * Tests the doubly linked TokenList: insertion at either end or beside a token, removal that
 * returns the next matching token in one direction, replacement, bounded and masked searches,
 * scope lookup between bracket tokens, type tracking, and the release of memory and listener
 * reports. The fixture registers run-times for four named test token types under a "Token" proxy
 * allocator and starts the id generator. A recording listener turns each add and remove into text.
 * contents() walks the list both ways, so every check also verifies the links.
 */
#include <base/data_branch.h>
#include <base/exception.h>
#include <base/memory/proxy_allocator.h>
#include <core/data/token_base.h>
#include <core/data/token_id.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <base_test/engine_environment.h>
#include <base_test/small_stack.h>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// Minimal tokens with a readable name, so that tests can state list contents.
template <TokenType Type>
struct Named : TypedToken<Type>
{
    explicit Named(std::string n) : name(std::move(n)) {}
    void serialize(DataBranch&) const override {}
    std::string name;
};

using Word = Named<TT_WORD>;
using Punct = Named<TT_PUNCTUATION_MARK>;
using SyntStart = Named<TT_SYNTAGMA_START>;
using SyntEnd = Named<TT_SYNTAGMA_END>;

template <typename T>
struct NamedRunTime : TokenRunTimeBase
{
    explicit NamedRunTime(AllocatorBase& parent) : TokenRunTimeBase(parent, T::kType) {}
    // Ignores the description and returns a token with an empty name; the tests build their tokens
    // with token::make directly.
    TokenPtr<TokenBase> create(const DataBranch&) override { return token::make<T>(""); }
};

// Picks the cast from the token's type tag, so it suits only the four Named types; null gives "-"
// and any other type gives "?".
std::string nameOf(const TokenPtr<TokenBase>& t)
{
    if (!t)
        return "-";
    switch (t->type())
    {
    case TT_WORD: return static_cast<Word&>(*t).name;
    case TT_PUNCTUATION_MARK: return static_cast<Punct&>(*t).name;
    case TT_SYNTAGMA_START: return static_cast<SyntStart&>(*t).name;
    case TT_SYNTAGMA_END: return static_cast<SyntEnd&>(*t).name;
    default: return "?";
    }
}

// Records every edit as text: "+<after>><token>" and "-<token>".
struct RecordingListener : TokenListActionListener
{
    // A null `after`, as for front insertion or a first token, shows as "-", e.g. "+->b" when b is
    // added to an empty list.
    void onAddAfter(const TokenPtr<TokenBase>& after, const TokenPtr<TokenBase>& token) override
    {
        events.push_back("+" + nameOf(after) + ">" + nameOf(token));
    }
    void onRemove(const TokenPtr<TokenBase>& token) override { events.push_back("-" + nameOf(token)); }
    std::vector<std::string> events;
};

class TokenListTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so env exists before `tokens` takes its allocator as
    // parent, and `tokens` exists before the four run-times that take it as their parent.
    TokenListTest()
        : tokens("Token", env.allocator)
        , words(tokens)
        , puncts(tokens)
        , starts(tokens)
        , ends(tokens)
    {
        // Each test starts the generator and the destructor releases it; starting it a second time
        // asserts, as MaskAndRegistryAssertions shows.
        token::initIdGenerator();
    }

    ~TokenListTest() override { token::releaseIdGenerator(); }

    TokenPtr<Word> w(const char* n) { return token::make<Word>(n); }
    TokenPtr<Punct> p(const char* n) { return token::make<Punct>(n); }

    // The list's contents, walked both ways; fails the test when the links disagree.
    std::string contents(const TokenList& list)
    {
        std::vector<std::string> forward;
        TokenList::Ptr previous;
        // Each step checks that the left neighbour found from t is the token visited just before
        // it, so a stale back link fails at the first wrong token.
        for (TokenList::Ptr t = list.first(); t; t = list.findR<TokenBase>(t))
        {
            EXPECT_EQ(list.findL<TokenBase>(t), previous) << "broken back link at " << nameOf(t);
            forward.push_back(nameOf(t));
            previous = t;
        }
        // After the walk `previous` is the last token reached and must be what last() reports;
        // first and last must be both null or both set.
        EXPECT_EQ(previous, list.last());
        EXPECT_EQ(!list.first(), !list.last());
        std::string joined;
        for (const std::string& n : forward)
            joined += (joined.empty() ? "" : " ") + n;
        return joined;
    }

    // Walks index steps right from the first token; index must be below the list's size.
    TokenList::Ptr at(const TokenList& list, int index)
    {
        TokenList::Ptr t = list.first();
        while (index-- > 0)
            t = list.findR<TokenBase>(t);
        return t;
    }

    // Returns the text of the Exception the call throws, or an empty string if it returns
    // normally; tests compare it with the asserted expression.
    std::string failure(const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const Exception& e)
        {
            return e.what();
        }
        return "";
    }

    test::EngineEnvironment env;
    ProxyAllocator tokens;
    NamedRunTime<Word> words;
    NamedRunTime<Punct> puncts;
    NamedRunTime<SyntStart> starts;
    NamedRunTime<SyntEnd> ends;
    RecordingListener listener;
};

TEST_F(TokenListTest, InsertionAtEitherEndAndReports)
{
    TokenList list(env.allocator, listener);
    list.addBefore(nullptr, w("b"));        // empty list
    list.addBefore(list.first(), w("a"));   // one token, before it
    list.addBefore(nullptr, w("d"));        // appended
    list.addAfter(nullptr, w("first"));     // front insertion
    // The list is first a b d at this point, so index 2 is b.
    list.addAfter(at(list, 2), w("c"));     // after "b"
    list.addBefore(at(list, 1), p(","));    // before "a"
    EXPECT_EQ(contents(list), "first , a b c d");
    EXPECT_EQ(listener.events, (std::vector<std::string>{"+->b", "+->a", "+b>d", "+->first", "+b>c", "+first>,"}));

    TokenList single(env.allocator, listener);
    single.addAfter(nullptr, w("x"));
    single.addAfter(nullptr, w("y"));        // one token, front insertion
    single.addAfter(single.last(), w("z"));  // after the last of two
    EXPECT_EQ(contents(single), "y x z");
}

TEST_F(TokenListTest, PositionOutsideOneOrNoTokenListFails)
{
    TokenList list(env.allocator, listener);
    TokenPtr<Word> stray = w("stray");
    // On an empty list any non-null position is rejected. With one token, a stray position fails a
    // comparison with m_last for addBefore and with m_first for addAfter, per the asserted texts.
    EXPECT_EQ(failure([&] { list.addBefore(stray, w("a")); }), "c == NULL");
    EXPECT_EQ(failure([&] { list.addAfter(stray, w("a")); }), "c == NULL");
    list.addBefore(nullptr, w("only"));
    EXPECT_EQ(failure([&] { list.addBefore(stray, w("a")); }), "c == m_last");
    EXPECT_EQ(failure([&] { list.addAfter(stray, w("a")); }), "c == m_first");
    // Null positions for removal, replacement and scope are rejected, and none of these failures
    // changes the list.
    EXPECT_EQ(failure([&] { list.removeR(TokenList::Ptr()); }), "remove != NULL");
    EXPECT_EQ(failure([&] { list.replace(TokenList::Ptr(), w("a")); }), "current != NULL");
    EXPECT_EQ(failure([&] { list.scope<SyntStart, SyntEnd>(TokenList::Ptr()); }), "current != NULL");
    EXPECT_EQ(contents(list), "only");
}

TEST_F(TokenListTest, RemovalReturnsNextMatchingToken)
{
    TokenList list(env.allocator, listener);
    for (const char* n : {"a", ",", ".", "!"})
        list.addBefore(nullptr, n[0] == 'a' ? TokenList::Ptr(w(n)) : TokenList::Ptr(p(n)));
    list.addBefore(nullptr, w("b"));
    // The next word lies three tokens further.
    EXPECT_EQ(nameOf(list.removeR<Word>(list.first())), "b");
    EXPECT_EQ(contents(list), ", . ! b");
    // Removing the last token leaves nothing to its right, so null comes back and the list is , .
    // ! afterwards.
    EXPECT_EQ(list.removeR<Word>(list.last()), nullptr);
    EXPECT_EQ(nameOf(list.removeR<TokenBase>(list.first())), ".");
    // The first token has no left neighbour, so null comes back and only ! remains.
    EXPECT_EQ(list.removeL<TokenBase>(list.first()), nullptr);
    EXPECT_EQ(contents(list), "!");
    EXPECT_EQ(list.removeL<Punct>(list.first()), nullptr);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(contents(list), "");

    list.addBefore(nullptr, w("x"));
    list.addBefore(nullptr, p(";"));
    list.addBefore(nullptr, w("y"));
    // The list is x ; y. Removing y returns x, the nearest word to its left. The next call removes
    // ; and, with words or punctuation matching, again returns x.
    EXPECT_EQ(nameOf(list.removeL<Word>(list.last())), "x");
    EXPECT_EQ(nameOf(list.removeL(TokenMask{TT_WORD, TT_PUNCTUATION_MARK}, list.last())), "x");
}

TEST_F(TokenListTest, ReplaceKeepsPlaceAndReportsRemoveThenAdd)
{
    TokenList list(env.allocator, listener);
    list.addBefore(nullptr, w("a"));
    list.addBefore(nullptr, w("b"));
    listener.events.clear();
    // Replacement reports the removal first, then the add after the left neighbour, which stays in
    // place.
    list.replace(list.last(), w("B"));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"-b", "+a>B"}));
    list.replace(list.first(), w("A"));
    EXPECT_EQ(contents(list), "A B");
    TokenList one(env.allocator, listener);
    one.addBefore(nullptr, w("solo"));
    one.replace(one.first(), w("new"));
    EXPECT_EQ(contents(one), "new");
}

TEST_F(TokenListTest, SearchesRespectBoundsAndMasks)
{
    TokenList list(env.allocator, listener);
    for (const char* n : {"a", "b", "c", "d"})
        list.addBefore(nullptr, w(n));
    list.addBefore(at(list, 2), p(","));
    // a b , c d
    const TokenList::Ptr a = at(list, 0), b = at(list, 1), comma = at(list, 2), d = at(list, 4);
    // Bounds are exclusive: nothing lies strictly between the adjacent a and b, so null comes
    // back.
    EXPECT_EQ(list.findR<TokenBase>(nullptr, a, b), nullptr);                  // adjacent bounds
    EXPECT_EQ(nameOf(list.findR<TokenBase>()), "a");
    EXPECT_EQ(nameOf(list.findL<TokenBase>()), "d");
    EXPECT_EQ(nameOf(list.findR<Punct>(nullptr, a)), ",");
    EXPECT_EQ(list.findR<Punct>(nullptr, comma), nullptr);
    EXPECT_EQ(nameOf(list.findR<Word>(b, nullptr, d)), "c");
    // Searching right from c with d as the bound excludes d itself, so no word is found.
    EXPECT_EQ(list.findR<Word>(at(list, 3), nullptr, d), nullptr);
    EXPECT_EQ(nameOf(list.findL<Word>(comma, a)), "b");
    EXPECT_EQ(list.findL<Word>(b, a), nullptr);
    EXPECT_EQ(list.count<Word>(), 4u);
    // Between a and d lie b, the comma and c, of which two are words.
    EXPECT_EQ(list.count<Word>(a, d), 2u);
    const TokenMask punctuationOrEnd{TT_PUNCTUATION_MARK, TT_SYNTAGMA_END};
    EXPECT_EQ(list.count(punctuationOrEnd), 1u);

    // Removes b and c, the words strictly between a and d, while the comma stays. A default
    // TokenMask matches every type, so the next call empties the list.
    list.removeAll<Word>(a, d);
    EXPECT_EQ(contents(list), "a , d");
    list.removeAll(TokenMask());
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(TokenListTest, ScopeFindsTheEnclosingPair)
{
    TokenList list(env.allocator, listener);
    list.addBefore(nullptr, token::make<SyntStart>("S1"));
    list.addBefore(nullptr, w("in1"));
    list.addBefore(nullptr, token::make<SyntEnd>("E1"));
    list.addBefore(nullptr, w("between"));
    list.addBefore(nullptr, token::make<SyntStart>("S2"));
    list.addBefore(nullptr, w("in2"));
    list.addBefore(nullptr, token::make<SyntEnd>("E2"));

    struct Case
    {
        int index;
        const char* start;
        const char* end;
    };
    // Indices are 0 S1, 1 in1, 2 E1, 3 between, 4 S2, 5 in2, 6 E2. The brackets belong to their
    // own scope, and a token between pairs gets none.
    const Case cases[] = {{0, "S1", "E1"}, {1, "S1", "E1"}, {2, "S1", "E1"}, {3, "-", "-"}, {5, "S2", "E2"}, {6, "S2", "E2"}};
    for (const Case& c : cases)
    {
        const auto scope = list.scope<SyntStart, SyntEnd>(at(list, c.index));
        EXPECT_EQ(nameOf(scope.start), c.start) << c.index;
        EXPECT_EQ(nameOf(scope.end), c.end) << c.index;
    }
    // Bounds can hide the pair.
    EXPECT_EQ((list.scope<SyntStart, SyntEnd>(at(list, 1), at(list, 0)).start), nullptr);
}

TEST_F(TokenListTest, KnowsWhichTypesItHolds)
{
    TokenList list(env.allocator, listener);
    EXPECT_FALSE(list.contains(TT_WORD));
    list.addBefore(nullptr, w("a"));
    list.addAfter(list.first(), p(","));
    EXPECT_TRUE(list.contains(TT_WORD));
    EXPECT_TRUE(list.contains(TT_PUNCTUATION_MARK));
    // Replacing the only punctuation mark with a word clears TT_PUNCTUATION_MARK, so the type set
    // follows removals as well as additions.
    list.replace(list.last(), w("b"));
    EXPECT_FALSE(list.contains(TT_PUNCTUATION_MARK));
    list.removeAll<Word>();
    EXPECT_FALSE(list.contains(TT_WORD));
    // Without any bracket of the kind, no scope is found (and none is searched for).
    list.addBefore(nullptr, w("c"));
    EXPECT_EQ((list.scope<SyntStart, SyntEnd>(list.first()).start), nullptr);
}

TEST_F(TokenListTest, DestructionRemovesEveryTokenInOrderAndFreesMemory)
{
    const std::size_t before = tokens.allocatedSize();
    {
        TokenList list(env.allocator, listener);
        for (const char* n : {"a", "b", "c"})
            list.addBefore(nullptr, w(n));
        listener.events.clear();
    }
    // The destructor reports each token's removal, front to back.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"-a", "-b", "-c"}));
    EXPECT_EQ(tokens.allocatedSize(), before);
}

// A removed token keeps its links. Tokens removed from the right end while
// something else still holds them form a chain through their back links,
// which the last holder's release frees token after token; that must not
// nest one call per token. On a 256 KiB stack a recursive release of
// 200,000 tokens would overflow long before the end.
TEST_F(TokenListTest, LongChainsAreReleasedWithoutDeepRecursion)
{
    struct Quiet : TokenListActionListener
    {
        void onAddAfter(const TokenPtr<TokenBase>&, const TokenPtr<TokenBase>&) override {}
        void onRemove(const TokenPtr<TokenBase>&) override {}
    } quiet;
    const std::size_t before = tokens.allocatedSize();
    // Everything that releases tokens runs inside the 256 KiB stack, including the list's
    // destructor at the end of the inner block and the resets.
    test::runOnSmallStack(256 * 1024, [&] {
        std::vector<TokenPtr<TokenBase>> held;
        {
            TokenList list(env.allocator, quiet);
            for (int i = 0; i < 200000; ++i)
                list.addBefore(nullptr, w(""));
            // Copies all 200,000 pointers first, so each token outlives its removal from the list.
            for (TokenList::Ptr t = list.first(); t; t = list.findR<TokenBase>(t))
                held.push_back(t);
            // removeL returns the left neighbour of the removed token, and null once the first
            // token is gone, so this loop strips the list from the right end.
            for (TokenList::Ptr t = list.last(); t;)
                t = list.removeL(TokenBase::mask(), t);
        }
        // Resets run front to back, and each earlier token is still reached through the back link
        // of the token after it, so the final reset releases the whole chain.
        for (TokenPtr<TokenBase>& t : held)
            t.reset();
    });
    EXPECT_EQ(tokens.allocatedSize(), before);
}

// Random edits mirrored on a std::list: after every edit the links must
// agree with the model, and at the end every token's memory is returned.
TEST_F(TokenListTest, RandomEditsKeepInvariants)
{
    // A fixed seed makes the 2000 edits the same on every run, so a failure can be replayed.
    std::mt19937 random(7);
    int serial = 0;
    {
        TokenList list(env.allocator, listener);
        std::list<std::string> model;
        auto modelAt = [&](std::size_t i) { auto it = model.begin(); std::advance(it, i); return it; };
        for (int step = 0; step < 2000; ++step)
        {
            const std::string name = std::to_string(serial++);
            const std::size_t size = model.size();
            // i is a valid index whenever the list is not empty; on an empty list only the two
            // insertions act.
            const std::size_t i = size ? random() % size : 0;
            switch (random() % 5)
            {
            case 0:
                // With a null position addBefore appends, mirrored by inserting at model.end().
                list.addBefore(size ? at(list, static_cast<int>(i)) : TokenList::Ptr(), w(name.c_str()));
                model.insert(size ? modelAt(i) : model.end(), name);
                break;
            case 1:
                // With a null position addAfter inserts at the front, mirrored by push_front.
                list.addAfter(size ? at(list, static_cast<int>(i)) : TokenList::Ptr(), w(name.c_str()));
                if (size)
                    model.insert(std::next(modelAt(i)), name);
                else
                    model.push_front(name);
                break;
            case 2:
                if (size)
                {
                    // Both removal directions delete the token at i; their return values are not
                    // checked here.
                    list.removeR<TokenBase>(at(list, static_cast<int>(i)));
                    model.erase(modelAt(i));
                }
                break;
            case 3:
                if (size)
                {
                    list.removeL<TokenBase>(at(list, static_cast<int>(i)));
                    model.erase(modelAt(i));
                }
                break;
            default:
                if (size)
                {
                    list.replace(at(list, static_cast<int>(i)), w(name.c_str()));
                    *modelAt(i) = name;
                }
                break;
            }
            std::string expected;
            for (const std::string& n : model)
                expected += (expected.empty() ? "" : " ") + n;
            // ASSERT stops the test at the first mismatch, so later steps never run on a list that
            // has diverged from the model.
            ASSERT_EQ(contents(list), expected);
        }
    }
    // Checked against zero: once the list is gone, no token memory may remain in the Token
    // allocator.
    EXPECT_EQ(tokens.allocatedSize(), 0u);
}

TEST_F(TokenListTest, MaskAndRegistryAssertions)
{
    EXPECT_TRUE(TokenMask().test(TT_LAB));
    EXPECT_TRUE((TokenMask{TT_WORD, TT_LAB}).test(TT_LAB));
    EXPECT_FALSE((TokenMask{TT_WORD}).test(TT_LAB));
    // TT_COUNT is one past the last type and asserts, while a default mask is true for every valid
    // type.
    EXPECT_EQ(failure([] { TokenMask().test(TT_COUNT); }), "tokenType < TT_COUNT");
    // The fixture registers run-times only for its four types, so Lab has none.
    EXPECT_EQ(failure([] { token::getRunTime(TT_LAB); }), "i != NULL");
    // The fixture has already started the generator.
    EXPECT_EQ(failure([] { token::initIdGenerator(); }), "!g_isInited");
    EXPECT_STREQ(tokens.name(), "Token");
    EXPECT_STREQ(words.allocator().name(), "Word");
}

TEST(TokenIdGenerator, MustBeStartedOnce)
{
    test::EngineEnvironment env;
    auto failure = [](void (*call)()) {
        try
        {
            call();
        }
        catch (const Exception& e)
        {
            return std::string(e.what());
        }
        return std::string();
    };
    // Before initIdGenerator both generating and releasing assert; after it, two consecutive ids
    // differ.
    EXPECT_EQ(failure([] { token::generateId(); }), "g_isInited");
    EXPECT_EQ(failure([] { token::releaseIdGenerator(); }), "g_isInited");
    token::initIdGenerator();
    EXPECT_NE(token::generateId(), token::generateId());
    token::releaseIdGenerator();
}

} // namespace
