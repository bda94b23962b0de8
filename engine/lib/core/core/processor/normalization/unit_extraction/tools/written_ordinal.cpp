/*
 * Reads the letter ending written after a number and a hyphen, removes it from the token list and
 * gives its text to the caller.
 */
#include <core/processor/normalization/unit_extraction/tools/written_ordinal.h>

#include <base/string/string.h>
#include <core/processor/normalization/unit_extraction/tools/digit_groups.h>

namespace tts { namespace engine { namespace number_tools {

namespace {

// The longest ending an ordinal is written with (-ого, -ому, -ыми).
const std::size_t kLongestEnding = 3;

}

String takeOrdinalEnding(AllocatorBase& allocator, TokenList& list, const TokenPtr<FragmentToken>& number)
{
    const TokenPtr<FragmentToken> hyphen = nextFragment(list, number);
    if (!hyphen || hyphen->getValue() != "-")
        return String(allocator);
    const TokenPtr<FragmentToken> ending = nextFragment(list, hyphen);
    // A longer letter fragment is a word and not an ending: in 5-тысячный it has nine letters,
    // more than 3, so the list stays unchanged.
    if (!ending || ending->getCategory() != SC_TARGET_LANG_LETTER || ending->getValue().charCount() > kLongestEnding)
        return String(allocator);
    // The text is copied before the ending token leaves the list.
    String written(ending->getValue(), allocator);
    list.removeAll<TokenBase>(number, ending);
    list.removeR<TokenBase>(ending);
    return written;
}

} } }
