#pragma once

#include "options.h"

#include <string>

namespace veltra {

// The text to speak: the TEXT arguments joined by single spaces, else the
// contents of -f FILE, else standard input. Throws UsageError when the file
// cannot be read or the text is not valid UTF-8 (such text never reaches
// the engine).
std::string readInputText(const Options& options);

}
