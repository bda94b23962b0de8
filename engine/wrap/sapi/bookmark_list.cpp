#include <sapi/bookmark_list.h>

#include <algorithm>
#include <cwchar>
#include <limits>

namespace sapi {

namespace {

constexpr int kDecimal = 10;
// The offsets are spread over a quarter of the final position.
constexpr platform::ULONGLONG kSpreadDivisor = 4;

}

void BookmarkList::Add(platform::ULONGLONG audioOffset, const std::wstring& text)
{
    const std::wstring& kept = m_texts.emplace_back(text);
    platform::SPEVENT event{};
    event.eEventId = platform::SPEI_TTS_BOOKMARK;
    event.elParamType = platform::SPET_LPARAM_IS_STRING;
    event.ulStreamNum = 0;
    event.ullAudioStreamOffset = audioOffset;
    // A negative number reaches the host sign-extended, as its long would.
    event.wParam = static_cast<platform::WPARAM>(static_cast<platform::LPARAM>(ReadNumber(text)));
    event.lParam = reinterpret_cast<platform::LPARAM>(kept.c_str());
    m_events.push_back(event);
}

const std::vector<platform::SPEVENT>& BookmarkList::Spread(platform::ULONGLONG finalPosition)
{
    if (m_events.empty())
        return m_events;
    const platform::ULONGLONG step = finalPosition / m_events.size() / kSpreadDivisor;
    platform::ULONGLONG offset = 0;
    for (platform::SPEVENT& event : m_events)
    {
        offset += step;
        event.ullAudioStreamOffset = std::min(finalPosition, offset);
    }
    return m_events;
}

void BookmarkList::Clear()
{
    m_events.clear();
    m_texts.clear();
}

platform::LONG BookmarkList::ReadNumber(const std::wstring& text)
{
    const long value = std::wcstol(text.c_str(), nullptr, kDecimal);
    return static_cast<platform::LONG>(std::clamp<long>(value, std::numeric_limits<platform::LONG>::min(),
                                                        std::numeric_limits<platform::LONG>::max()));
}

}
