#pragma once

#include <speech-host/fragment_script.h>

#include <sapi/platform/speech_records.h>

#include <vector>

namespace veltra {

// The fragment list a host hands to Speak: the records linked in order, each
// pointing at its fragment's text, which the list keeps alive and unmoved
// for as long as it lives (so it can be neither copied nor moved).
class FragmentList
{
public:
    explicit FragmentList(std::vector<ScriptFragment> fragments);
    FragmentList(const FragmentList&) = delete;
    FragmentList& operator=(const FragmentList&) = delete;

    // The first record; null for an empty list.
    const sapi::platform::SPVTEXTFRAG* first() const { return m_records.empty() ? nullptr : m_records.data(); }
    std::size_t size() const { return m_records.size(); }

private:
    const std::vector<ScriptFragment> m_fragments;
    std::vector<sapi::platform::SPVTEXTFRAG> m_records;
};

}
