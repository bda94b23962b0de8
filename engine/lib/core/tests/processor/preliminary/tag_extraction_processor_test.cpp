#include <core/data/token/ag_lm_tag_end_token.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/token/text_token.h>
#include <core/processor/preliminary/tag_extraction_processor.h>
#include <core_test/failure.h>
#include <core_test/logged_texts.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

using Texts = std::vector<std::string>;

class TagExtractionProcessorTest : public test::ProcessorFixture
{
protected:
    TokenPtr<TextToken> textToken(const std::string& value)
    {
        return append(token::make<TextToken>(env.allocator, text(value.c_str())));
    }

    void run() { makeProcessor<TagExtractionProcessor>({}, "TagExtraction")->run(list); }

    // The list that one text token becomes.
    std::string extract(const std::string& markup)
    {
        list.removeAll<TokenBase>();
        env.listener.messages.clear();
        textToken(markup);
        run();
        return dump();
    }

    Texts warnings() { return test::loggedTexts(env.listener, SEVERITY_WARNING, "TagExtraction"); }
};

struct ExtractionCase
{
    const char* markup;
    const char* tokens;
    Texts warnings;
};

TEST_F(TagExtractionProcessorTest, MarkupBecomesTagAndTextTokensInDocumentOrder)
{
    const ExtractionCase cases[] = {
        {"Это <stress pos=\"3\">замок</stress>.", "Text(Это ) StressLmTagStart(3) Text(замок) StressLmTagEnd Text(.)", {}},
        {"просто текст", "Text(просто текст)", {}},
        {"&lt;&amp;&#1105;&gt;", "Text(<&ё>)", {}},
        // A reference XML does not define is kept as written.
        {"&nbsp;", "Text(&nbsp;)", {}},
        {"<ag>а</ag> <ag>б</ag>", "AgLmTagStart Text(а) AgLmTagEnd Text( ) AgLmTagStart Text(б) AgLmTagEnd", {}},
        {"<synt contour=\"2\" pause=\"(,)\"/>", "SyntLmTag(2,(,))", {}},
        {"а<synt contour=\"*\" pause=\"(?.)\">б</synt>в", "Text(а) SyntLmTag(*,(?.)) Text(б) Text(в)", {}},
        {"<ag><stress pos=\"1\">во</stress>да</ag>",
         "AgLmTagStart StressLmTagStart(1) Text(во) StressLmTagEnd Text(да) AgLmTagEnd", {}},
        {"<sub><orig>Dr.</orig><repl>доктор</repl></sub>",
         "SubLmTagStart OrigLmTagStart Text(Dr.) OrigLmTagEnd ReplLmTagStart Text(доктор) ReplLmTagEnd SubLmTagEnd", {}},
        // The wrapping element is transparent, and so is one inside the text.
        {"<root>а</root>", "Text(а)", {}},
        // Line ends are normalised; comments and processing instructions are skipped.
        {"а\r\nб<!-- в --><?pi г?>д", "Text(а\nб) Text(д)", {}},
        // An unknown element keeps its content.
        {"<b>жирный</b> текст", "Text(жирный) Text( текст)", {"Unknown tag: b"}},
        {"<Ag>а</Ag>", "Text(а)", {"Unknown tag: Ag"}},
        // A missing required attribute drops the element's tokens, not its content.
        {"<stress>а</stress>", "Text(а)", {"Invalid xml structure. The 'pos' attribute is absent."}},
        {"<synt pause=\"(,)\">а</synt>", "Text(а)", {"Invalid xml structure. The 'contour' attribute is absent."}},
        {"<synt contour=\"1\"/>а", "Text(а)", {"Invalid xml structure. The 'pause' attribute is absent."}},
        {"<synt/>а", "Text(а)", {"Invalid xml structure. The 'contour' attribute is absent."}},
        // Other attributes are ignored.
        {"<ag x=\"1\">а</ag>", "AgLmTagStart Text(а) AgLmTagEnd", {}},
    };
    for (const ExtractionCase& c : cases)
    {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(extract(c.markup), c.tokens);
        EXPECT_EQ(warnings(), c.warnings);
    }
}

// The position is read as an unsigned decimal number (leading blanks
// skipped, reading stops at the first non-digit, no digit reads as 0); the
// token keeps its low eight bits.
TEST_F(TagExtractionProcessorTest, StressPositionIsReadAsAnUnsignedNumberAndKeepsItsLowByte)
{
    const struct
    {
        const char* pos;
        const char* token;
    } cases[] = {
        {"0", "StressLmTagStart(0)"},   {"255", "StressLmTagStart(255)"}, {"300", "StressLmTagStart(44)"},
        {" 7x", "StressLmTagStart(7)"}, {"x", "StressLmTagStart(0)"},     {"", "StressLmTagStart(0)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(extract(std::string("<stress pos=\"") + c.pos + "\"/>"), std::string(c.token) + " StressLmTagEnd");
    }
}

TEST_F(TagExtractionProcessorTest, UnknownContourOrPauseNameFailsTheRun)
{
    textToken("<synt contour=\"7\" pause=\"(,)\"/>");
    EXPECT_EQ(test::failureOf([&] { run(); }), "isOk");
    list.removeAll<TokenBase>();
    textToken("<synt contour=\"1\" pause=\",\"/>");
    EXPECT_EQ(test::failureOf([&] { run(); }), "isOk");
}

TEST_F(TagExtractionProcessorTest, TextThatIsNotWellFormedIsDroppedWithAWarning)
{
    for (const char* markup : {"a < b", "<ag>а", "а</ag>", "<ag>а</stress>", "<stress pos=3>а</stress>"})
    {
        SCOPED_TRACE(markup);
        EXPECT_EQ(extract(markup), "");
        EXPECT_EQ(warnings(), Texts{"Failed to load input buffer to xml."});
    }
}

// The input token gives way to an equal one; an empty text produces nothing
// and stays as it is.
TEST_F(TagExtractionProcessorTest, PlainTextIsReplacedAndEmptyTextStays)
{
    const TokenPtr<TextToken> plain = textToken("слова");
    run();
    EXPECT_EQ(dump(), "Text(слова)");
    EXPECT_NE(list.first(), plain);

    list.removeAll<TokenBase>();
    const TokenPtr<TextToken> empty = textToken("");
    run();
    EXPECT_EQ(dump(), "Text()");
    EXPECT_EQ(list.first(), empty);
}

// Markup that holds neither text nor a known tag leaves nothing to read; the
// text token goes, instead of its markup being read out as characters.
TEST_F(TagExtractionProcessorTest, MarkupWithoutAnyTokenLeavesNothing)
{
    EXPECT_EQ(extract("<b></b>"), "");
    EXPECT_EQ(warnings(), Texts{"Unknown tag: b"});
    EXPECT_EQ(extract("<stress/>"), "");
    EXPECT_EQ(extract("<!-- заметка -->"), "");
    EXPECT_EQ(extract("<![CDATA[данные]]>"), "");
}

// Every text token is expanded once: the text produced from one (with its
// references decoded) is not read as markup again, and a text that fails
// does not disturb the others.
TEST_F(TagExtractionProcessorTest, EachTextTokenIsExpandedOnceAndOnItsOwn)
{
    textToken("a &lt; b");
    textToken("<bad");
    textToken("&lt;ag&gt;x&lt;/ag&gt;");
    append(token::make<AgLmTagStartToken>());
    textToken("<ag>в</ag>");
    textToken("");
    textToken("<oops>");
    textToken("г");
    run();
    EXPECT_EQ(dump(), "Text(a < b) Text(<ag>x</ag>) AgLmTagStart AgLmTagStart Text(в) AgLmTagEnd Text() Text(г)");
    EXPECT_EQ(warnings(), (Texts{"Failed to load input buffer to xml.", "Failed to load input buffer to xml."}));
}

TEST_F(TagExtractionProcessorTest, RunIsFramedByBeginAndEndLines)
{
    textToken("<x>а</x>");
    run();
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_INFO, "TagExtraction"),
              (Texts{"construct", "TagExtractionProcessor begin", "TagExtractionProcessor end", "destruct"}));
}

// Deep nesting is walked without recursion; tags deeper than the limit are
// dropped with one warning and their content is kept.
TEST_F(TagExtractionProcessorTest, HundredThousandNestedElementsAreWalkedAndCapped)
{
    const int depth = 100000;
    std::string markup;
    for (int i = 0; i < depth; ++i)
        markup += "<ag>";
    markup += "x";
    for (int i = 0; i < depth; ++i)
        markup += "</ag>";
    textToken(markup);
    run();
    EXPECT_EQ(list.count<AgLmTagStartToken>(), std::size_t(64));
    EXPECT_EQ(list.count<AgLmTagEndToken>(), std::size_t(64));
    EXPECT_EQ(test::loggedTexts(env.listener, SEVERITY_WARNING, "TagExtraction"),
              (Texts{"Markup is nested deeper than 64 elements; deeper tags are ignored."}));
    const TokenPtr<TextToken> x = list.findR<TextToken>();
    ASSERT_TRUE(x);
    EXPECT_EQ(x->getValue(), "x");
    EXPECT_EQ(list.count<AgLmTagEndToken>(nullptr, x), 0u);
    EXPECT_EQ(list.count<AgLmTagStartToken>(x, nullptr), 0u);

    // Unclosed deep markup fails to parse like any other ill-formed text.
    list.removeAll<TokenBase>();
    textToken(markup.substr(0, 4 * depth));
    run();
    EXPECT_TRUE(list.isEmpty());
}

}
