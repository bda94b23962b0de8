/*
 * Splits a text into bounded runs while keeping the markup balanced in each. next asks findCut
 * where the run ends: findCut weighs items ahead with m_weighing and a copy of the nesting state,
 * and changes nothing. appendUpTo then copies the items up to that cut with m_copying, and it
 * alone updates m_nesting and m_open. Each run begins with the start tags open at its start and
 * ends by closing them innermost first. The two scanners keep separate remembered searches, since
 * both passes read the same stretch from its start.
 */
#include <aggregator/text_runs.h>

#include <base/string/string.h>
#include <base/string/symbol_tools.h>
#include <core/processor/preliminary/tag_extraction_processor.h>

namespace tts { namespace engine {

namespace {

using Kind = MarkupScanner::Kind;

// Ends a run cut elsewhere than at a punctuation mark: a syntagma border
// with the contour and pause a comma gives.
constexpr const char* kCutBorder = "<synt contour=\"3\" pause=\"(,)\"/>";

bool isText(const MarkupScanner::Item& item)
{
    return item.kind == Kind::Character || item.kind == Kind::Reference;
}

bool isBlank(const MarkupScanner::Item& item)
{
    return item.kind == Kind::Character && symbol::isWhitespace(item.codePoint);
}

bool isSign(const MarkupScanner::Item& item)
{
    return isText(item) && !isBlank(item) && !symbol::isLetter(item.codePoint) && !symbol::isDigit(item.codePoint);
}

std::size_t weightOf(const MarkupScanner::Item& item)
{
    // Only text items reach this from findCut. For example, "12" weighs 6 and "," weighs 6.
    if (!isText(item) || isBlank(item) || symbol::isLetter(item.codePoint))
        return 1;
    return symbol::isDigit(item.codePoint) ? TextRuns::kDigitWeight : TextRuns::kSignWeight;
}

// The latest border of one kind and the weight of the run up to it.
struct Border
{
    std::size_t position = 0;
    std::size_t weight = 0;

    // Keeps the latest border of its kind, since each blank overwrites the one before.
    void set(std::size_t at, std::size_t runWeight)
    {
        position = at;
        weight = runWeight;
    }

    // Whether it is far enough into the run to cut there.
    bool isLate() const { return weight >= TextRuns::kRunWeight / 2; }
};

}

TextRuns::TextRuns(std::string_view text, AllocatorBase& allocator)
    : m_text(text)
    , m_weighing(text)
    , m_copying(text)
    , m_open(StlAllocator<OpenElement>(allocator))
{
}

bool TextRuns::next(String& run)
{
    // After the first call, reaching the end means no run is left. The first call always returns
    // true, so an empty text gives one empty run.
    if (m_started && m_position >= m_text.size())
        return false;
    run.clear();
    const bool first = !m_started;
    m_started = true;
    const Cut cut = findCut();
    // A text that fits in one run is copied verbatim, with no nesting tracking, so even elements
    // nested too deep stay in.
    if (first && cut.position == m_text.size())
    {
        run += m_text;
        m_position = cut.position;
        return true;
    }
    // These are the start tags, with their attributes, of the kept elements left open by the
    // previous cut.
    for (const OpenElement& element : m_open)
        run += element.startTag;
    appendUpTo(cut.position, run);
    // Only a run that stops before the end is closed here; the last run's own end tags are in its
    // text.
    if (m_position < m_text.size())
    {
        // A cut right after a punctuation mark already has its border.
        if (!cut.atMark)
            run += kCutBorder;
        for (auto element = m_open.rbegin(); element != m_open.rend(); ++element)
        {
            run += "</";
            run += element->name;
            run += ">";
        }
    }
    return true;
}

TextRuns::Cut TextRuns::findCut()
{
    std::size_t weight = 0;
    // A copy, so that weighing leaves the real state for appendUpTo.
    Nesting nesting = m_nesting;
    Border mark;
    Border word;
    bool afterSign = false;
    std::size_t position = m_position;
    while (position < m_text.size())
    {
        const MarkupScanner::Item item = m_weighing.itemAt(position);
        // The limit is checked before the item counts, so the cut falls before the item met once
        // the weight has reached 1000. A late mark border (weight of at least 500) wins, then a
        // late word border, else the current position, inside a word.
        if (weight >= kRunWeight)
        {
            if (mark.isLate())
                return {mark.position, true};
            return {word.isLate() ? word.position : position, false};
        }
        // The border lies before the blank, so the blank starts the next run. It is a mark border
        // only when the last text item was a sign; markup in between does not reset afterSign.
        if (isBlank(item))
        {
            word.set(position, weight);
            if (afterSign)
                mark.set(position, weight);
        }
        if (isText(item))
        {
            afterSign = isSign(item);
            weight += weightOf(item);
        }
        else if (item.kind == Kind::StartTag)
            weight += nesting.enter() ? 1 : 0;
        else if (item.kind == Kind::EndTag)
            weight += nesting.leave() ? 1 : 0;
        else
            weight += 1;
        position = item.end;
    }
    // Reaching the end gives a cut at the text's size, with no border.
    return {position, false};
}

bool TextRuns::Nesting::enter()
{
    // Once an element is left out, everything inside it is too, until it closes.
    if (deeper == 0 && kept < TagExtractionProcessor::kMaxMarkupDepth)
    {
        ++kept;
        return true;
    }
    ++deeper;
    return false;
}

bool TextRuns::Nesting::leave()
{
    if (deeper > 0)
    {
        --deeper;
        return false;
    }
    // A stray end tag at depth 0 leaves kept at 0 and is still copied.
    if (kept > 0)
        --kept;
    return true;
}

void TextRuns::appendUpTo(std::size_t end, String& run)
{
    while (m_position < end)
    {
        const MarkupScanner::Item item = m_copying.itemAt(m_position);
        const std::string_view bytes = m_text.substr(item.begin, item.end - item.begin);
        bool copied = true;
        // A kept start tag records its full bytes, for reopening in the next run.
        if (item.kind == Kind::StartTag)
        {
            copied = m_nesting.enter();
            if (copied)
                m_open.push_back({bytes, item.name});
        }
        else if (item.kind == Kind::EndTag)
        {
            copied = m_nesting.leave();
            // A stray end tag is copied without popping.
            if (copied && !m_open.empty())
                m_open.pop_back();
        }
        if (copied)
            run += bytes;
        // Cuts are item boundaries found by the same kind of scan, so this stops exactly at `end`.
        m_position = item.end;
    }
}

} }
