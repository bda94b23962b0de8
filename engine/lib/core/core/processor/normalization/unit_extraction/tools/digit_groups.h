#pragma once

#include <core/data/token/fragment_token.h>
#include <core/data/token_list.h>
#include <core/data/token_ptr.h>

namespace tts { namespace engine {

class AllocatorBase;
class String;

namespace number_tools {

// The digits of the number that starts with `first`, a "Number" fragment:
// a group of one to three digits (without a leading zero) followed by groups
// of exactly three digits, each after one space, is one number, as
// 1 250 000 is written (the front-end makes the no-break spaces of host
// text plain spaces). The fragments of the later groups and the spaces and
// positions before them are removed from the list; a fragment that starts
// no such number gives its own digits.
String joinDigitGroups(AllocatorBase& allocator, TokenList& list, const TokenPtr<FragmentToken>& first);

// The fragment right after `token`, past positions only (null when another
// token, a tag say, stands between them): what is written right after it.
TokenPtr<FragmentToken> nextFragment(const TokenList& list, const TokenList::Ptr& token);

}

} }
