#pragma once

#include <base/data_branch.h>
#include <base/enum.h>
#include <base/memory/default_allocator.h>
#include <core/data/token/position_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_type.h>

#include <string>

namespace tts { namespace engine { namespace test {

// One token as compact text: a word is its value, a punctuation mark its
// value, a position "@" and its value; any other token is its type name,
// followed by its field values in parentheses, separated by ",", when it has
// fields (Fragment(25,Number), UnitStart(Numeral), UnitEnd).
inline std::string tokenText(const TokenPtr<TokenBase>& token)
{
    switch (token->type())
    {
    case TT_WORD:
        return tokenCast<WordToken>(token)->getValue().c_str();
    case TT_PUNCTUATION_MARK:
        return tokenCast<PunctuationMarkToken>(token)->getValue().c_str();
    case TT_POSITION:
        return "@" + std::to_string(tokenCast<PositionToken>(token)->getValue());
    default:
        break;
    }
    DataBranch fields(DefaultAllocator::instance());
    token->serialize(fields);
    std::string text = enumeration::toString(token->type());
    const char* separator = "(";
    for (const DataLeaf& leaf : fields.leaves())
    {
        text += separator;
        text += leaf.value.c_str();
        separator = ",";
    }
    return fields.leaves().empty() ? text : text + ")";
}

// The tokens of the list strictly between the bounds (null: the list end),
// as compact text separated by blanks, so that a whole list compares in one
// expectation: "UnitStart(Numeral) @0 двадцать @0 пять UnitEnd".
inline std::string tokenText(const TokenList& list, const TokenPtr<TokenBase>& left = TokenPtr<TokenBase>(),
                             const TokenPtr<TokenBase>& right = TokenPtr<TokenBase>())
{
    std::string text;
    for (TokenPtr<TokenBase> token = list.findR<TokenBase>(nullptr, left, right); token;
         token = list.findR<TokenBase>(token, left, right))
    {
        if (!text.empty())
            text += " ";
        text += tokenText(token);
    }
    return text;
}

} } }
