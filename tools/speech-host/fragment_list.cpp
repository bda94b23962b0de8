/*
 * Turns a vector of ScriptFragments into the linked SPVTEXTFRAG records Speak reads, one record
 * per fragment in the same order.
 */
#include <speech-host/fragment_list.h>

namespace veltra {

using namespace sapi::platform;

FragmentList::FragmentList(std::vector<ScriptFragment> fragments)
    : m_fragments(std::move(fragments))
    , m_records(m_fragments.size())
{
    for (std::size_t i = 0; i < m_records.size(); ++i)
    {
        const ScriptFragment& fragment = m_fragments[i];
        SPVTEXTFRAG& record = m_records[i];
        // Pointers to records and to the kept strings stay valid because neither vector is resized
        // after this loop.
        record.pNext = i + 1 < m_records.size() ? &m_records[i + 1] : nullptr;
        record.State.eAction = fragment.action;
        record.State.RateAdj = fragment.rate;
        record.State.Volume = fragment.volume;
        record.State.PitchAdj.MiddleAdj = fragment.pitch;
        record.State.SilenceMSecs = fragment.silenceMs;
        // A silence has no text, but its pointer is still a valid (empty) one.
        record.pTextStart = fragment.text.c_str();
        record.ulTextLen = static_cast<ULONG>(fragment.text.size());
    }
}

}
