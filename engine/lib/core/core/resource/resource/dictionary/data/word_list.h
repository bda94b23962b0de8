#pragma once

#include <base/string/string.h>

#include <vector>

namespace tts { namespace engine { namespace dictionary {

// The words around a word being looked up (a segment, a syntagma), in text
// order. Context entries compare their neighbour patterns with them.
using WordList = std::vector<String>;
using WordIterator = WordList::const_iterator;

} } }
