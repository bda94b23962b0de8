#pragma once

#include <sapi/com/com_system.h>
#include <sapi/platform/speech_records.h>

#include <vector>

namespace sapi { namespace com {

// The runtime's fragment list as the voice reads it. The texts stay in the
// runtime's memory, which lives as long as the Speak call.
class TextFragmentList
{
public:
    explicit TextFragmentList(const ::SPVTEXTFRAG* first);

    // Null for an empty list.
    const platform::SPVTEXTFRAG* First() const { return m_fragments.empty() ? nullptr : &m_fragments.front(); }

private:
    std::vector<platform::SPVTEXTFRAG> m_fragments;
};

} }
