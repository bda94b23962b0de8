#pragma once

#include <base/string/string.h>
#include <core/data/token_ptr.h>

namespace tts { namespace engine {

class AgLmTagEndToken;
class AgLmTagStartToken;
class AllocatorBase;
class StressLmTagEndToken;
class StressLmTagStartToken;
class TokenBase;
class TokenList;

namespace tokenTools {

// Renders an accent-group markup span back as markup: "<ag>", its words and
// punctuation marks (a blank between words, none before a mark) with each
// stress span as stressLmTagToString writes it (no blank on either side),
// then "</ag>". A stress span without its end tag fails an assertion.
// `allocator` serves the working texts.
void agLmTagToString(AllocatorBase& allocator, const TokenList& list, const TokenPtr<AgLmTagStartToken>& agStart,
                     const TokenPtr<AgLmTagEndToken>& agEnd, String& out);

// Renders a stress markup span: <stress pos="N"> (N is "*" when unset), its
// words separated by blanks, </stress>.
void stressLmTagToString(const TokenList& list, const TokenPtr<StressLmTagStartToken>& stressStart,
                         const TokenPtr<StressLmTagEndToken>& stressEnd, String& out);

// Renders the words and phonemic words between two bounds, separated by
// blanks. With `markStress`, a primary phonemic word with a known stress has
// "+" after its stressed letter. (`allocator` is part of the interface the
// processors share with agLmTagToString; nothing here needs working texts.)
void wordsToString(AllocatorBase& allocator, const TokenList& list, bool markStress, const TokenPtr<TokenBase>& left,
                   const TokenPtr<TokenBase>& right, String& out);

}

} }
