#pragma once

#include <core/data/token/stress_lm_tag_end_token.h>
#include <core/data/token/stress_lm_tag_start_token.h>
#include <core/data/token_list.h>

namespace tts { namespace engine {

// A stress markup span (<stress pos="…">…</stress>) as its two tag tokens.
using StressMarkup = TokenScope<StressLmTagStartToken, StressLmTagEndToken>;

// The stress markup span that encloses the token within the bounds (null:
// the list ends); both tags null when none.
StressMarkup stressMarkupOf(const TokenList& list, const TokenList::Ptr& token, const TokenList::Ptr& left = TokenList::Ptr(),
                            const TokenList::Ptr& right = TokenList::Ptr());

// Whether the token lies inside a stress markup span.
bool isInsideStressMarkup(const TokenList& list, const TokenList::Ptr& token);

} }
