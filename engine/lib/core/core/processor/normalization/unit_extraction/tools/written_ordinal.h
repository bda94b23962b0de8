#pragma once

#include <core/data/token/fragment_token.h>
#include <core/data/token_list.h>
#include <core/data/token_ptr.h>

namespace tts { namespace engine {

class AllocatorBase;
class String;

namespace number_tools {

// The ending of an ordinal written after the number `number` (a "Number"
// fragment) with a hyphen: 5-й, 10-го, 1990-х, 2-ми give «й», «го», «х»,
// «ми». The hyphen and the ending (one to three letters of the language)
// and the positions before them are removed from the list. Empty, and the
// list unchanged, when the number has no such ending.
String takeOrdinalEnding(AllocatorBase& allocator, TokenList& list, const TokenPtr<FragmentToken>& number);

}

} }
