/*
 * Joins a number written in space-separated three-digit groups into one digit string, stepping
 * forward from the first fragment with nextFragment and consuming each blank and group it accepts.
 */
#include <core/processor/normalization/unit_extraction/tools/digit_groups.h>

#include <base/string/string.h>

namespace tts { namespace engine { namespace number_tools {

namespace {

const std::size_t kGroupSize = 3;

bool isGroupBlank(const TokenPtr<FragmentToken>& fragment)
{
    return fragment && fragment->getValue() == " ";
}

bool isGroup(const TokenPtr<FragmentToken>& fragment)
{
    return fragment && fragment->getCategory() == SC_NUMBER && fragment->getValue().charCount() == kGroupSize;
}

}

String joinDigitGroups(AllocatorBase& allocator, TokenList& list, const TokenPtr<FragmentToken>& first)
{
    String digits(first->getValue(), allocator);
    // A lead group longer than three digits or starting with zero opens no grouped number, so 0123
    // or 12345 stays as written.
    if (digits.charCount() > kGroupSize || digits.startsWith('0'))
        return digits;
    for (;;)
    {
        const TokenPtr<FragmentToken> blank = nextFragment(list, first);
        if (!isGroupBlank(blank))
            return digits;
        const TokenPtr<FragmentToken> group = nextFragment(list, blank);
        if (!isGroup(group))
            return digits;
        digits += group->getValue();
        // The blank and positions between go, then the group, so the next pass looks again right
        // after first: 1 250 000 gives 1250, then 1250000.
        list.removeAll<TokenBase>(first, group);
        list.removeR<TokenBase>(group);
    }
}

// A group joins its number only when nothing else stands between them.
TokenPtr<FragmentToken> nextFragment(const TokenList& list, const TokenList::Ptr& token)
{
    TokenList::Ptr next = list.findR(TokenBase::mask(), token, nullptr, nullptr);
    while (next && next->type() == TT_POSITION)
        next = list.findR(TokenBase::mask(), next, nullptr, nullptr);
    return next && next->type() == TT_FRAGMENT ? tokenCast<FragmentToken>(next) : TokenPtr<FragmentToken>();
}

} } }
