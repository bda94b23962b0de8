/*
 * Mirrors an aggregator run's token list from the add and remove calls and prints its words when
 * the stress placement processor ends. runBegin empties the mirror; tokenAdded and tokenRemoved
 * keep it in order as a list indexed by id; processorRunBegin and processorRunEnd spot the named
 * processor, and at its end every non-empty word is printed, in list order, on one line.
 */
#include "word_dump.h"

#include <base/enum.h>
#include <core/data/token_type.h>

#include <cstdlib>

namespace veltra {

using namespace tts::engine;

namespace {

// The processor after which the words carry their final stress.
const char* const kStressPlacement = "AccentGroupStressPlacement";
// UTF-8 bytes of the combining acute accent U+0301.
const char* const kStressMark = "\xCC\x81";

bool continuesLetter(unsigned char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a letter.
    return (byte & 0xC0) == 0x80;
}

// The line text of a described token: a phonemic word with its stress mark;
// empty for every other token.
std::string wordOf(const TokenDescription& token)
{
    if (token.type != enumeration::toString(TT_PHONEMIC_WORD))
        return {};
    const DataLeaf* value = token.fields.tryToFindLeaf("value");
    if (!value)
        return {};
    const std::string word(value->value.view());
    const DataLeaf* stress = token.fields.tryToFindLeaf("stress");
    // Only the leading character is checked to be a digit; strtoul then reads up to the first
    // non-digit, so "2x" gives letter 2.
    if (!stress || stress->value.view().empty() || stress->value.view().front() < '0' ||
        stress->value.view().front() > '9')
        return word;
    return markStress(word, std::strtoul(stress->value.c_str(), nullptr, 10));
}

}

const int WordDumpListener::kCalls = DF_RUN | DF_PROCESSOR_RUN | DF_TOKEN_ADDED | DF_TOKEN_REMOVED;

std::string markStress(const std::string& word, std::size_t stress)
{
    std::size_t letter = 0;
    for (std::size_t i = 0; i < word.size(); ++i)
    {
        if (continuesLetter(static_cast<unsigned char>(word[i])))
            continue;
        // Only bytes that start a letter are counted, so in "мама" (two bytes per letter) stress 1
        // stops at byte 2.
        if (letter++ != stress)
            continue;
        // The mark follows the letter's last continuation byte: "мама" with stress 1 becomes "ма"
        // + U+0301 + "ма".
        std::size_t end = i + 1;
        while (end < word.size() && continuesLetter(static_cast<unsigned char>(word[end])))
            ++end;
        return word.substr(0, end) + kStressMark + word.substr(end);
    }
    return word;
}

WordDumpListener::WordDumpListener(std::FILE* out) : m_out(out)
{
}

void WordDumpListener::runBegin(const TimeStamp&)
{
    m_tokens.clear();
    m_byId.clear();
}

void WordDumpListener::processorRunBegin(const TimeStamp&, const char* name)
{
    m_inStressPlacement = std::string(name) == kStressPlacement;
}

void WordDumpListener::processorRunEnd(const TimeStamp&)
{
    if (!m_inStressPlacement)
        return;
    m_inStressPlacement = false;
    std::string line;
    for (const Entry& entry : m_tokens)
    {
        if (entry.word.empty())
            continue;
        if (!line.empty())
            line += ' ';
        line += entry.word;
    }
    // The line break is written even when no word was collected, which gives an empty line.
    line += '\n';
    std::fputs(line.c_str(), m_out);
    std::fflush(m_out);
}

void WordDumpListener::tokenAdded(const TimeStamp&, const std::uint64_t* afterId, const TokenDescriptionWithId& token)
{
    // A token without afterId goes first; an afterId missing from the map puts it last.
    Entries::iterator position = m_tokens.begin();
    if (afterId)
    {
        const auto after = m_byId.find(*afterId);
        position = after == m_byId.end() ? m_tokens.end() : std::next(after->second);
    }
    // List iterators stay valid across other inserts and erases, which is what lets the map keep
    // them.
    m_byId[token.id] = m_tokens.insert(position, Entry{token.id, wordOf(token.description)});
}

void WordDumpListener::tokenRemoved(const TimeStamp&, std::uint64_t id)
{
    const auto found = m_byId.find(id);
    if (found == m_byId.end())
        return;
    m_tokens.erase(found->second);
    m_byId.erase(found);
}

}
