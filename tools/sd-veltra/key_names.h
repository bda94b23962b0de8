#pragma once

#include <string>

namespace veltra {

// The words a voice says for a key the server names (a KEY message): the
// parts of a combination ("control_alt_delete") one after the other, each
// the word of its language for a named key ("space", "kp-enter", "f5"),
// else the part as it stands (a character, which the voice names).
std::wstring keyWords(const std::string& key, bool belarusian);

}
