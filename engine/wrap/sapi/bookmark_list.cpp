/*
 * Owns the bookmark texts in a list and points to them by number from a vector. Place marks one
 * bookmark as placed and fills its event, whose lParam points into the stored text. PlaceRest
 * places every remaining bookmark at a single offset. Clear drops both containers, which leaves
 * the lParam of events made earlier dangling.
 */
#include <sapi/bookmark_list.h>

#include <algorithm>
#include <cwchar>
#include <limits>

namespace sapi {

namespace {

constexpr int kDecimal = 10;

}

std::size_t BookmarkList::Add(const std::wstring& text)
{
    // An element of a std::list stays at its address as more are added, so this pointer stays
    // valid until Clear.
    m_numbered.push_back(&m_bookmarks.emplace_back(Bookmark{text}));
    return m_numbered.size() - 1;
}

bool BookmarkList::Place(std::size_t number, platform::ULONGLONG audioOffset, platform::SPEVENT& event)
{
    // A number out of range or already placed leaves the event untouched.
    if (number >= m_numbered.size() || m_numbered[number]->placed)
        return false;
    Bookmark& bookmark = *m_numbered[number];
    bookmark.placed = true;
    // Zeroes every field that is not set below.
    event = platform::SPEVENT{};
    event.eEventId = platform::SPEI_TTS_BOOKMARK;
    event.elParamType = platform::SPET_LPARAM_IS_STRING;
    event.ulStreamNum = 0;
    event.ullAudioStreamOffset = audioOffset;
    // A negative number reaches the host sign-extended, as its long would.
    event.wParam = static_cast<platform::WPARAM>(static_cast<platform::LPARAM>(ReadNumber(bookmark.text)));
    event.lParam = reinterpret_cast<platform::LPARAM>(bookmark.text.c_str());
    return true;
}

std::vector<platform::SPEVENT> BookmarkList::PlaceRest(platform::ULONGLONG audioOffset)
{
    std::vector<platform::SPEVENT> events;
    platform::SPEVENT event;
    // Place's own check skips the bookmarks placed already.
    for (std::size_t number = 0; number < m_numbered.size(); ++number)
        if (Place(number, audioOffset, event))
            events.push_back(event);
    return events;
}

void BookmarkList::Clear()
{
    m_numbered.clear();
    m_bookmarks.clear();
}

platform::LONG BookmarkList::ReadNumber(const std::wstring& text)
{
    // On overflow wcstol returns the long bounds, and the clamp then brings any value into the
    // LONG range.
    const long value = std::wcstol(text.c_str(), nullptr, kDecimal);
    return static_cast<platform::LONG>(std::clamp<long>(value, std::numeric_limits<platform::LONG>::min(),
                                                        std::numeric_limits<platform::LONG>::max()));
}

}
