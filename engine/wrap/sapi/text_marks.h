#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sapi {

// A mark in a text handed to the engine: its name and the place it stands,
// in characters of the text's content (markup left out, an entity counted
// as the one character it stands for), which is how the engine counts the
// positions of the words it speaks.
struct TextMark
{
    std::wstring name;
    std::size_t offset = 0;
};

// A text without its marks, and the marks in text order.
struct MarkedText
{
    std::wstring text;
    std::vector<TextMark> marks;
};

// The engine markup of a mark named `name` (digits and letters only).
std::wstring MarkTag(const std::wstring& name);

// Takes the mark tags (as MarkTag writes them) out of `text`.
MarkedText SplitMarks(const std::wstring& text);

}
