#include <core/processor/preliminary/tag_extraction_processor_impl.h>

#include <base/enum.h>
#include <base/log/log.h>
#include <base/memory/stl_allocator.h>
#include <base/string/istring_stream.h>
#include <core/data/token/ag_lm_tag_end_token.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/token/orig_lm_tag_end_token.h>
#include <core/data/token/orig_lm_tag_start_token.h>
#include <core/data/token/repl_lm_tag_end_token.h>
#include <core/data/token/repl_lm_tag_start_token.h>
#include <core/data/token/stress_lm_tag_end_token.h>
#include <core/data/token/stress_lm_tag_start_token.h>
#include <core/data/token/sub_lm_tag_end_token.h>
#include <core/data/token/sub_lm_tag_start_token.h>
#include <core/data/token/synt_lm_tag_token.h>
#include <core/data/token_rt.h>

#include <pugixml.hpp>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tts { namespace engine {

namespace {

// Whitespace-only text between elements is text too.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

constexpr std::size_t kMaxMarkupDepth = TagExtractionProcessor::kMaxMarkupDepth;

// What the start tag of an element needs to make its token: the element, the
// allocator for texts and the log for warnings about its attributes.
struct ElementContext
{
    const pugi::xml_node& element;
    AllocatorBase& allocator;
    const EntityLog& log;
};

// The value of a required attribute, or null after the warning that it is
// absent.
const char* requiredAttribute(const ElementContext& context, const char* name)
{
    const pugi::xml_attribute attribute = context.element.attribute(name);
    if (!attribute)
    {
        context.log.warning() << "Invalid xml structure. The '" << name << "' attribute is absent.";
        return nullptr;
    }
    return attribute.value();
}

template <typename T>
TokenList::Ptr makeTag(const ElementContext&)
{
    return token::make<T>();
}

template <typename T>
TokenList::Ptr makeEndTag()
{
    return token::make<T>();
}

// The position is read as an unsigned 64-bit decimal number; the token keeps
// its low eight bits.
TokenList::Ptr makeStressStart(const ElementContext& context)
{
    const char* pos = requiredAttribute(context, "pos");
    if (!pos)
        return TokenList::Ptr();
    std::uint64_t position = 0;
    IStringStream(String(pos, context.allocator)) >> position;
    return token::make<StressLmTagStartToken>(static_cast<std::uint8_t>(position));
}

TokenList::Ptr makeSynt(const ElementContext& context)
{
    const char* contour = requiredAttribute(context, "contour");
    if (!contour)
        return TokenList::Ptr();
    const char* pause = requiredAttribute(context, "pause");
    if (!pause)
        return TokenList::Ptr();
    return token::make<SyntLmTagToken>(enumeration::fromString<ContourType>(contour),
                                       enumeration::fromString<PauseType>(pause));
}

// The markup vocabulary. An element yields its end token only together with
// its start token; an element without a start token (root, or one whose
// required attribute is missing) adds nothing but its content.
struct TagRule
{
    const char* name;
    TokenList::Ptr (*makeStart)(const ElementContext& context);
    TokenList::Ptr (*makeEnd)();
};

const TagRule kTagRules[] = {
    {"root", nullptr, nullptr},
    {"ag", makeTag<AgLmTagStartToken>, makeEndTag<AgLmTagEndToken>},
    {"stress", makeStressStart, makeEndTag<StressLmTagEndToken>},
    {"synt", makeSynt, nullptr},
    {"sub", makeTag<SubLmTagStartToken>, makeEndTag<SubLmTagEndToken>},
    {"orig", makeTag<OrigLmTagStartToken>, makeEndTag<OrigLmTagEndToken>},
    {"repl", makeTag<ReplLmTagStartToken>, makeEndTag<ReplLmTagEndToken>},
};

const TagRule* findTagRule(const char* name)
{
    for (const TagRule& rule : kTagRules)
        if (std::strcmp(rule.name, name) == 0)
            return &rule;
    return nullptr;
}

// An element being walked: the next child to visit and the end token that
// goes after its content (null when it has none).
struct OpenElement
{
    pugi::xml_node nextChild;
    TokenList::Ptr end;
};

// Walks the markup tree in document order with an explicit stack, so that
// deeply nested markup cannot exhaust the call stack. Each inserted token
// becomes the anchor after which the next one goes.
class MarkupWalk
{
public:
    MarkupWalk(TokenList& list, const TokenList::Ptr& anchor, AllocatorBase& allocator, const EntityLog& log)
        : m_list(list)
        , m_anchor(anchor)
        , m_allocator(allocator)
        , m_log(log)
        , m_open(StlAllocator<OpenElement>(allocator))
    {
    }

    TokenList::Ptr walk(const pugi::xml_node& root)
    {
        enter(root);
        while (!m_open.empty())
        {
            OpenElement& top = m_open.back();
            if (!top.nextChild)
            {
                const TokenList::Ptr end = top.end;
                m_open.pop_back();
                if (end)
                    insert(end);
                continue;
            }
            const pugi::xml_node child = top.nextChild;
            top.nextChild = child.next_sibling();
            visit(child);
        }
        return m_anchor;
    }

private:
    void visit(const pugi::xml_node& node)
    {
        switch (node.type())
        {
        case pugi::node_element:
            enter(node);
            break;
        case pugi::node_pcdata:
            insert(token::make<TextToken>(m_allocator, String(node.value(), m_allocator)));
            break;
        default:
            break;
        }
    }

    void enter(const pugi::xml_node& element)
    {
        TokenList::Ptr end;
        if (m_open.size() > kMaxMarkupDepth)
        {
            if (!m_depthReported)
                m_log.warning() << "Markup is nested deeper than " << kMaxMarkupDepth << " elements; deeper tags are ignored.";
            m_depthReported = true;
        }
        else if (const TagRule* rule = findTagRule(element.name()))
        {
            const TokenList::Ptr start = rule->makeStart ? rule->makeStart({element, m_allocator, m_log})
                                                           : TokenList::Ptr();
            if (start)
            {
                insert(start);
                end = rule->makeEnd ? rule->makeEnd() : TokenList::Ptr();
            }
        }
        else
        {
            m_log.warning() << "Unknown tag: " << element.name();
        }
        m_open.push_back({element.first_child(), end});
    }

    void insert(const TokenList::Ptr& token) { m_anchor = m_list.addAfter(m_anchor, token); }

    TokenList& m_list;
    TokenList::Ptr m_anchor;
    AllocatorBase& m_allocator;
    const EntityLog& m_log;
    std::vector<OpenElement, StlAllocator<OpenElement>> m_open;
    bool m_depthReported = false;
};

}

TagExtractionProcessor::Impl::Impl(AllocatorBase& allocator, const EntityLog& log) : m_allocator(allocator), m_log(log)
{
}

TokenList::Ptr TagExtractionProcessor::Impl::processTextToken(TokenList& list, const TokenPtr<TextToken>& text) const
{
    String markup("<root>", m_allocator);
    markup += text->getValue();
    markup += "</root>";
    pugi::xml_document document;
    if (!document.load_string(markup.c_str(), kParseOptions))
    {
        m_log.warning() << "Failed to load input buffer to xml.";
        return TokenList::Ptr();
    }
    return MarkupWalk(list, text, m_allocator, m_log).walk(document.child("root"));
}

} }
