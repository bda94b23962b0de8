#include <core/processor/acoustic/tools/hts_tree_file.h>

#include <core/processor/acoustic/tools/hts_text.h>
#include <core/processor/acoustic/tools/hts_text_reader.h>

#include <algorithm>
#include <optional>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A child the synthesiser takes for a node number rather than a leaf name.
bool isNodeNumber(std::string_view token)
{
    return std::all_of(token.begin(), token.end(), [](char c) { return isDigit(c) || c == '-'; });
}

// The pdf a leaf name ends with ("mcp_s2_12" names 12). A name that is all
// digits would make the synthesiser read in front of it.
bool leafPdf(std::string_view name, std::size_t& pdf)
{
    std::size_t begin = name.size();
    while (begin > 0 && isDigit(name[begin - 1]))
        --begin;
    int number = 0;
    if (begin == 0 || !htsNumber(name.substr(begin), number))
        return false;
    pdf = static_cast<std::size_t>(number);
    return true;
}

// The state of a tree header ("{*}[2]" is of state 2); 0 for a token that
// is no tree header.
bool stateOf(std::string_view header, int& state)
{
    state = 0;
    const std::size_t left = header.find('[');
    if (left == std::string_view::npos || header.find(']', left + 1) == std::string_view::npos)
        return true;
    return htsNumber(header.substr(left + 1), state);
}

// Whether the label patterns of a tree header ("{p1,p2}" or "{(p1,p2)}",
// none without braces) let the tree answer for every label: no pattern, or
// "*". False when a "{" is not closed, where the synthesiser writes through
// a null pointer.
bool readPatterns(std::string_view header, bool& forEveryLabel)
{
    forEveryLabel = true;
    const std::size_t left = header.find('{');
    if (left == std::string_view::npos)
        return true;
    std::size_t begin = left + 1;
    if (begin < header.size() && header[begin] == '(')
        ++begin;
    std::size_t right = header.rfind('}');
    if (right == std::string_view::npos || right < begin)
        return false;
    if (begin < right && header[right - 1] == ')')
        --right;
    // The synthesiser turns the closing bracket into a comma and takes every
    // piece that a comma ends.
    forEveryLabel = false;
    std::size_t start = begin;
    for (std::size_t i = begin; i < header.size(); ++i)
    {
        if (i != right && header[i] != ',')
            continue;
        forEveryLabel = forEveryLabel || header.substr(start, i - start) == "*";
        start = i + 1;
    }
    return true;
}

}

HtsTreeFile::HtsTreeFile(AllocatorBase& allocator, std::string_view text)
    : m_trees(StlAllocator<Tree>(allocator))
    , m_nodes(StlAllocator<Node>(allocator))
{
    HtsTextReader reader(text);
    while (const std::optional<std::string_view> token = reader.patternToken())
    {
        if (*token == "QS")
        {
            if (!reader.readQuestion())
            {
                fail(reader, "a question of a tree file is cut short");
                return;
            }
        }
        else if (!readTree(reader, *token))
            return;
    }
    if (reader.isDamaged())
        fail(reader, "");
}

bool HtsTreeFile::servesEveryLabel(int state) const
{
    return m_trees.empty() || std::any_of(m_trees.begin(), m_trees.end(), [state](const Tree& tree) {
               return tree.state == state && tree.forEveryLabel;
           });
}

bool HtsTreeFile::readTree(HtsTextReader& reader, std::string_view header)
{
    int state = 0;
    if (!stateOf(header, state))
        return fail(reader, "a tree's state number is out of range");
    if (state == 0)
        return true;
    bool forEveryLabel = false;
    if (!readPatterns(header, forEveryLabel))
        return fail(reader, "a tree's label patterns are not closed");
    const std::optional<std::string_view> body = reader.patternToken();
    if (!body)
        return fail(reader, "a tree is cut short");
    m_nodes.clear();
    if (*body == "{")
    {
        m_nodes.push_back({0, 0, false});
        if (!readBranches(reader))
            return false;
    }
    else
    {
        std::size_t pdf = 0;
        if (!leafPdf(*body, pdf))
            return fail(reader, "a tree leaf names no pdf");
        m_nodes.push_back({0, pdf, false});
    }
    // A branch without a question ends the synthesiser's search with pdf 0,
    // which is outside its table.
    std::size_t largestPdf = 0;
    for (const Node& node : m_nodes)
    {
        if (node.pdf == 0 && !node.asks)
            return fail(reader, "a tree branch leads to no leaf");
        largestPdf = std::max(largestPdf, node.pdf);
    }
    m_trees.push_back({state, forEveryLabel, largestPdf});
    return true;
}

bool HtsTreeFile::readBranches(HtsTextReader& reader)
{
    // Lines "number question no yes" up to "}" or the end of the file.
    while (const std::optional<std::string_view> token = reader.patternToken())
    {
        if (*token == "}")
            return true;
        int index = 0;
        if (!htsNumber(*token, index))
            return fail(reader, "a tree node number is out of range");
        // The synthesiser looks the number up among the nodes made so far,
        // newest first.
        const auto node = std::find_if(m_nodes.rbegin(), m_nodes.rend(),
                                       [index](const Node& candidate) { return candidate.index == index; });
        if (node == m_nodes.rend())
            return fail(reader, "a tree node is used before it is made");
        node->asks = true;
        const std::optional<std::string_view> question = reader.patternToken();
        const std::optional<std::string_view> no = question ? reader.patternToken() : std::nullopt;
        const std::optional<std::string_view> yes = no ? reader.patternToken() : std::nullopt;
        if (!yes)
            return fail(reader, "a tree is cut short");
        if (!addChild(*no) || !addChild(*yes))
            return fail(reader, "a tree node or leaf number is out of range");
    }
    return !reader.isDamaged() || fail(reader, "");
}

bool HtsTreeFile::addChild(std::string_view token)
{
    int index = 0;
    std::size_t pdf = 0;
    if (isNodeNumber(token))
    {
        if (!htsNumber(token, index))
            return false;
    }
    else if (!leafPdf(token, pdf))
        return false;
    m_nodes.push_back({index, pdf, false});
    return true;
}

bool HtsTreeFile::fail(const HtsTextReader& reader, const char* problem)
{
    m_problem = reader.isDamaged() ? "a tree file holds an unreadable token" : problem;
    return false;
}

} } }
