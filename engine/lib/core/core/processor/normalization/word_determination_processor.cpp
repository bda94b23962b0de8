/*
 * Walks the fragment tokens and replaces each fragment made only of letters of the language with a
 * WordToken. The token holds the lower-cased text and a letter case read from the original
 * spelling. Fragments of other categories are skipped. Empty or partly non-letter fragments are
 * logged and kept. For Belarusian, each new word is checked at once against the word before it and
 * joined with it across an apostrophe.
 */
#include <core/processor/normalization/word_determination_processor.h>

#include <base/string/symbol_tools.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

// The checks run in this order, so «ВАЗ» is LC_UPPER before its first letter is looked at, «ПаРк»
// gives LC_STARTS_WITH_CAPITAL and «пАрк» LC_UNDEFINED. The first character is read unchecked; run
// never passes an empty value.
LetterCase letterCaseOf(const String& value)
{
    if (value.isAllLower())
        return LC_LOWER;
    if (value.isAllUpper())
        return LC_UPPER;
    if (symbol::isUpper(*value.charBegin()))
        return LC_STARTS_WITH_CAPITAL;
    return LC_UNDEFINED;
}

bool isApostrophe(const FragmentToken& fragment)
{
    return fragment.getCategory() == SC_SPECIAL_SIGN && fragment.getValue() == "'";
}

}

WordDeterminationProcessor::WordDeterminationProcessor(AllocatorBase& allocator, ResourceManager&,
                                                       const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_lang(parameters::language(parameters))
{
}

void WordDeterminationProcessor::run(TokenList& list)
{
    log().info() << "WordDeterminationProcessor begin";
    forEachToken<FragmentToken>(list, [&](const TokenPtr<FragmentToken>& fragment) {
        if (fragment->getCategory() != SC_TARGET_LANG_LETTER)
            return;
        const String& value = fragment->getValue();
        if (value.isEmpty())
        {
            log().warning() << "Can't create Word token from empty fragment.";
            return;
        }
        if (!value.isAllLetters())
        {
            log().warning() << "Can't create Word token from not alphabetical fragment: '" << value << "'.";
            return;
        }
        String lower(value, allocator());
        lower.toLower();
        const TokenPtr<WordToken> word =
            list.replace(fragment, token::make<WordToken>(allocator(), lower, letterCaseOf(value)));
        // Joining right after each replacement means the earlier word is already a WordToken when
        // the later one is reached.
        if (m_lang == TL_BE)
            joinApostrophe(list, word);
    });
    log().info() << "WordDeterminationProcessor end";
}

void WordDeterminationProcessor::joinApostrophe(TokenList& list, const TokenPtr<WordToken>& word) const
{
    const TokenPtr<WordToken> before = list.findL<WordToken>(word);
    if (!before)
        return;
    const TokenPtr<FragmentToken> apostrophe = list.findL<FragmentToken>(word, before);
    // The apostrophe must be the only fragment between the two words; other
    // tokens (positions, markup) do not matter and stay.
    if (!apostrophe || list.findL<FragmentToken>(apostrophe, before) || !isApostrophe(*apostrophe))
        return;
    // The parts are already lower case and the first part's case is kept, so «Сям» and «я» become
    // «сям'я» with LC_STARTS_WITH_CAPITAL.
    String joined(before->getValue(), allocator());
    joined += "'";
    joined += word->getValue();
    list.replace(before, token::make<WordToken>(allocator(), joined, before->getCase()));
    list.removeR<TokenBase>(word);
    list.removeR<TokenBase>(apostrophe);
}

} }
