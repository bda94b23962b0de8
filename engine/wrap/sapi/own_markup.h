#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace sapi {

// The text preprocessing reads everything the host sends as characters,
// whatever it looks like (a user may type "<mark name="1"/>" or "a < b"):
// only markup the front-end writes itself (its bookmarks, stress markup)
// reaches the engine as markup. Such markup travels through the
// preprocessing between two characters of the Private Use Area, which no
// other text keeps: TextOnly removes them from what the host and the user's
// files give.
constexpr wchar_t kOwnMarkupStart = 0xE000;
constexpr wchar_t kOwnMarkupEnd = 0xE001;

// `markup` (engine markup such as "<stress pos="1">") as own markup.
std::wstring OwnMarkup(std::wstring_view markup);

// The length of the own markup at `pos`, both delimiters included; 0 when
// none starts there.
std::size_t OwnMarkupLengthAt(std::wstring_view text, std::size_t pos);

// The engine markup inside own markup of `length` characters at `pos`.
std::wstring_view OwnMarkupContent(std::wstring_view text, std::size_t pos, std::size_t length);

// `text` without the characters that delimit own markup.
std::wstring TextOnly(std::wstring_view text);

// Rewrites every piece of `text` between own markup by `rewrite`, whose
// result is taken as text only, and keeps the own markup as it stands.
std::wstring RewriteText(std::wstring_view text, const std::function<std::wstring(std::wstring)>& rewrite);

// Appends `text` to engine markup as characters: "&", "<" and ">" as their
// entities.
void AppendEscaped(std::wstring& markup, std::wstring_view text);

}
