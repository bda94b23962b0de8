#pragma once

#include <sapi/platform/speech_records.h>
#include <sapi/platform/types.h>

#include <cstddef>
#include <list>
#include <string>
#include <vector>

namespace sapi {

// The bookmarks met during one Speak call, as the events the host is sent
// at its end. The list owns the bookmark texts the events point to.
class BookmarkList
{
public:
    // A bookmark event at `audioOffset`: wParam is `text` read as a decimal
    // number (see ReadNumber), lParam the text itself.
    void Add(platform::ULONGLONG audioOffset, const std::wstring& text);

    bool IsEmpty() const { return m_events.empty(); }
    std::size_t GetCount() const { return m_events.size(); }

    // The events with their offsets spread over the speech: with n
    // bookmarks and the final audio position P, the i-th (from 1) is placed
    // at min(P, i * (P / n / 4)). The texts stay valid until Clear.
    const std::vector<platform::SPEVENT>& Spread(platform::ULONGLONG finalPosition);

    void Clear();

    // A text as the host's C library reads a long: blanks, a sign and the
    // digits up to the first other character; 0 without digits, the 32-bit
    // bound the value passes.
    static platform::LONG ReadNumber(const std::wstring& text);

private:
    std::vector<platform::SPEVENT> m_events;
    // A list, so that the texts stay where the events point.
    std::list<std::wstring> m_texts;
};

}
