#pragma once

#include <sapi/platform/speech_records.h>
#include <sapi/platform/types.h>

#include <cstddef>
#include <list>
#include <string>
#include <vector>

namespace sapi {

// The bookmarks met during one Speak call. Each is numbered in the order
// met and becomes the event the host is sent once the place of its speech
// in the audio is known. The list owns the bookmark texts the events point
// to, until Clear.
class BookmarkList
{
public:
    // Keeps a bookmark; returns its number.
    std::size_t Add(const std::wstring& text);

    bool IsEmpty() const { return m_bookmarks.empty(); }
    std::size_t GetCount() const { return m_bookmarks.size(); }

    // The event of bookmark `number` at `audioOffset`: wParam is the text
    // read as a decimal number (see ReadNumber), lParam the text itself.
    // Each bookmark is placed once: false, with nothing changed, for a
    // number placed before or never given.
    bool Place(std::size_t number, platform::ULONGLONG audioOffset, platform::SPEVENT& event);

    // The events of the bookmarks not placed yet, in order, all at
    // `audioOffset`; every bookmark is placed after.
    std::vector<platform::SPEVENT> PlaceRest(platform::ULONGLONG audioOffset);

    void Clear();

    // A text as the host's C library reads a long: blanks, a sign and the
    // digits up to the first other character; 0 without digits, the 32-bit
    // bound the value passes.
    static platform::LONG ReadNumber(const std::wstring& text);

private:
    struct Bookmark
    {
        std::wstring text;
        bool placed = false;
    };

    // A list, so that the texts stay where the events point.
    std::list<Bookmark> m_bookmarks;
    // The bookmarks by number.
    std::vector<Bookmark*> m_numbered;
};

}
