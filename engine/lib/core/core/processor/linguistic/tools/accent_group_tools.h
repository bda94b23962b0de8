#pragma once

#include <core/data/token_list.h>

namespace tts { namespace engine {

class WordToken;

// Placement of accent group brackets, shared by the processors that make
// accent groups.
class AccentGroupTools
{
public:
    AccentGroupTools() = delete;

    // Whether the token lies inside an accent group.
    static bool isInsideAccentGroup(const TokenList& list, const TokenList::Ptr& token);

    // The token an accent group whose first word is `firstWord` opens
    // before: the word's position token, or the stress tag that opens the
    // markup the word begins, so that the markup stays inside the group.
    static TokenList::Ptr groupStart(const TokenList& list, const TokenPtr<WordToken>& firstWord);

    // Brackets first..last as one accent group: a start token before the
    // group's start (see groupStart) and an end token after the last word,
    // or after the stress tag that closes the markup the last word ends.
    // Without a first or a last word it warns and frames nothing.
    static void frameByAGTokens(TokenList& list, const TokenPtr<WordToken>& first, const TokenPtr<WordToken>& last);
};

} }
