#pragma once

#include <aggregator/diagnostics_listener.h>

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>
#include <unordered_map>

namespace veltra {

// What `--dump words` prints: for every run of an aggregator that passes
// the stress placement of accent groups, one line with the run's words as
// they stand after it, in order, separated by single spaces, each word with
// U+0301 after its stressed vowel (a word without a known stress as it is).
// It follows the run's token list from the diagnostics calls that add and
// remove tokens, so it sees the same run that speech makes. It writes to a
// C stream, as tools that speak through the engine object write their
// standard output (the engine's own log takes std::cout there).
class WordDumpListener : public tts::engine::DiagnosticsListener
{
public:
    // The diagnostics calls the listener needs.
    static const int kCalls;

    explicit WordDumpListener(std::FILE* out);

    void runBegin(const tts::engine::TimeStamp& time) override;
    void processorRunBegin(const tts::engine::TimeStamp& time, const char* name) override;
    void processorRunEnd(const tts::engine::TimeStamp& time) override;
    void tokenAdded(const tts::engine::TimeStamp& time, const std::uint64_t* afterId,
                    const tts::engine::TokenDescriptionWithId& token) override;
    void tokenRemoved(const tts::engine::TimeStamp& time, std::uint64_t id) override;

private:
    // A word token of the run's list: its id and its line text (empty for
    // other tokens, which are kept only for the order).
    struct Entry
    {
        std::uint64_t id;
        std::string word;
    };
    using Entries = std::list<Entry>;

    std::FILE* m_out;
    Entries m_tokens;
    std::unordered_map<std::uint64_t, Entries::iterator> m_byId;
    bool m_inStressPlacement = false;
};

// `word` (UTF-8) with U+0301 after its letter number `stress` (from 0);
// unchanged when the word has no such letter.
std::string markStress(const std::string& word, std::size_t stress);

}
