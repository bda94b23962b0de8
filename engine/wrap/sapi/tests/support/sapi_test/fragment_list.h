#pragma once

#include <sapi/platform/speech_records.h>
#include <sapi/platform/types.h>

#include <deque>
#include <string>
#include <vector>

namespace sapi { namespace test {

// A host's fragment list, built fragment by fragment. The texts are not
// terminated, as the host's are not.
class FragmentList
{
public:
    FragmentList& Speak(const std::wstring& text, platform::LONG rate = 0, platform::USHORT volume = 100,
                        platform::LONG pitch = 0)
    {
        return Add(platform::SPVA_Speak, text, rate, volume, pitch);
    }

    FragmentList& Silence(platform::ULONG ms) { return Add(platform::SPVA_Silence, L"", 0, 100, 0, ms); }
    FragmentList& Bookmark(const std::wstring& text) { return Add(platform::SPVA_Bookmark, text); }

    FragmentList& Add(platform::SPVACTIONS action, const std::wstring& text, platform::LONG rate = 0,
                      platform::USHORT volume = 100, platform::LONG pitch = 0, platform::ULONG silenceMs = 0)
    {
        platform::SPVTEXTFRAG fragment{};
        fragment.State.eAction = action;
        fragment.State.RateAdj = rate;
        fragment.State.Volume = volume;
        fragment.State.PitchAdj.MiddleAdj = pitch;
        fragment.State.SilenceMSecs = silenceMs;
        if (!text.empty())
        {
            // Followed by text that is not the fragment's.
            const std::wstring& kept = m_texts.emplace_back(text + L"#garbage#");
            fragment.pTextStart = kept.data();
            fragment.ulTextLen = static_cast<platform::ULONG>(text.size());
        }
        m_fragments.push_back(fragment);
        return *this;
    }

    // The fragment added last, to change it.
    platform::SPVTEXTFRAG& Last() { return m_fragments.back(); }

    // The first fragment of the linked list; null when there is none.
    const platform::SPVTEXTFRAG* Head()
    {
        for (std::size_t i = 0; i < m_fragments.size(); ++i)
            m_fragments[i].pNext = i + 1 < m_fragments.size() ? &m_fragments[i + 1] : nullptr;
        return m_fragments.empty() ? nullptr : m_fragments.data();
    }

private:
    std::deque<std::wstring> m_texts;
    std::vector<platform::SPVTEXTFRAG> m_fragments;
};

} }
