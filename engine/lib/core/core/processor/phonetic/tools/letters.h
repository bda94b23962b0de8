#pragma once

#include <base/string/string.h>

#include <cstddef>
#include <string_view>

namespace tts { namespace engine {

class AllocatorBase;

namespace letters {

// Whether the letter is one of `set`. The letter 0 ("no letter": before the
// first or after the last letter of a span) is in no set.
inline bool isOneOf(CodePoint letter, std::u32string_view set)
{
    return letter != 0 && set.find(letter) != std::u32string_view::npos;
}

// The row of a table of letters whose `letter` is the letter; null when none.
template <typename Row, std::size_t N>
const Row* findRow(const Row (&table)[N], CodePoint letter)
{
    for (const Row& row : table)
        if (row.letter == letter)
            return &row;
    return nullptr;
}

// One letter as a text, for messages.
String toText(AllocatorBase& allocator, CodePoint letter);

}

} }
