/*
 * Parses a token dump with readTokenDump and renders each token into the single line that
 * syntagmaView returns, in the notation the header lays out. View carries state from one add call
 * to the next: the accent-group state picks the separator, a "[" from a syntagma start waits to be
 * glued to the next piece, and a stack holds each open syntagma's pause and contour until its end.
 * Position tokens are skipped, and a malformed dump throws out of syntagmaView.
 */
#include "token_view.h"

#include "../token_dump.h"

#include <base/memory/heap_allocator.h>
#include <core/data/token_description.h>

#include <utf8.h>

#include <sstream>
#include <vector>

namespace veltra { namespace test {

namespace {

using namespace tts::engine;

std::string leaf(const TokenDescription& token, const char* name)
{
    const DataLeaf* found = token.fields.tryToFindLeaf(name);
    // A missing leaf shows as "?" in the view instead of failing.
    return found ? std::string(found->value.view()) : "?";
}

// The value with "+" after the letter the stress (a code point index, "*"
// for none) names.
std::string stressed(const std::string& value, const std::string& stress)
{
    if (stress == "*")
        return value;
    auto letter = value.begin();
    // Advances stress + 1 code points, so "+" follows the letter at that zero-based index: "дом"
    // with stress "1" gives "до+м". std::stoul throws std::invalid_argument on a stress that is
    // not a number, such as "?" for a missing leaf.
    utf8::advance(letter, std::stoul(stress) + 1, value.end());
    return std::string(value.begin(), letter) + "+" + std::string(letter, value.end());
}

class View
{
public:
    void add(const TokenDescription& token)
    {
        const std::string type(token.type.view());
        if (type == "Position")
            return;
        if (type == "PhraseStart")
            piece("{");
        else if (type == "PhraseEnd")
            piece("}");
        else if (type == "SyntagmaStart")
            startSyntagma(token);
        else if (type == "SyntagmaEnd")
            endSyntagma();
        else if (type == "AccentGroupStart")
            m_group = Group::Open;
        else if (type == "AccentGroupEnd")
            m_group = Group::None;
        else if (type == "Word")
            piece(leaf(token, "value") + leaf(token, "formsList"));
        else if (type == "PhonemicWord")
            piece((leaf(token, "isAgPrimary") == "True" ? "" : "~") + stressed(leaf(token, "value"), leaf(token, "stress")));
        else if (type == "PunctuationMark")
            piece(leaf(token, "value"));
        else if (type == "StressLmTagStart")
            piece("<stress " + leaf(token, "pos") + ">");
        else if (type == "StressLmTagEnd")
            piece("</stress>");
        else if (type == "SyntLmTag")
            piece("<synt " + leaf(token, "contour") + " " + leaf(token, "pause") + ">");
        else
            piece(type);
    }

    const std::string& text() const { return m_text; }

private:
    // None outside a group; Open right after AccentGroupStart; Filled once the group holds a
    // piece, so later pieces of that group join with "_" instead of a blank.
    enum class Group
    {
        None,
        Open,
        Filled
    };

    // Example: AccentGroupStart, Word "а", Word "не" appends " а_не"; the first piece still takes
    // a blank because the group was only Open.
    void piece(const std::string& text)
    {
        if (!m_text.empty())
            m_text += m_group == Group::Filled ? "_" : " ";
        // A pending "[" goes after the separator and right before the piece, giving " [он" rather
        // than "[ он".
        m_text += m_pendingBrackets + text;
        m_pendingBrackets.clear();
        if (m_group == Group::Open)
            m_group = Group::Filled;
    }

    void startSyntagma(const TokenDescription& token)
    {
        m_pendingBrackets += "[";
        std::string ending = leaf(token, "pause") + leaf(token, "contour");
        if (leaf(token, "hasManualSyntMarkup") == "True")
            ending += "+manual";
        if (leaf(token, "canBeSplitted") == "False")
            ending += "+fixed";
        // The endings form a stack so nested syntagmas each close with their own pause and
        // contour, innermost first.
        m_endings.push_back(ending);
    }

    void endSyntagma()
    {
        // A syntagma with no piece inside still prints its "[" through an empty piece, giving
        // "[]".
        if (!m_pendingBrackets.empty())
            piece("");
        m_text += "]";
        // Guarded so a SyntagmaEnd without a start prints only "]".
        if (!m_endings.empty())
        {
            m_text += m_endings.back();
            m_endings.pop_back();
        }
    }

    std::string m_text;
    std::string m_pendingBrackets;
    std::vector<std::string> m_endings;
    Group m_group = Group::None;
};

}

std::string syntagmaView(const std::string& dump)
{
    // The allocator is declared before the list so it outlives the tokens taken from it.
    HeapAllocator allocator;
    TokenDescriptionList tokens{StlAllocator<TokenDescription>(allocator)};
    std::istringstream in(dump);
    readTokenDump(in, tokens);
    View view;
    for (const TokenDescription& token : tokens)
        view.add(token);
    return view.text();
}

} }
