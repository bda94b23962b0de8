/*
 * Finishes the fragment stage in two passes. The first warns about each fragment that is not
 * whitespace, then removes all fragments. Once whitespace is gone, the second pass looks left from
 * each punctuation mark, skipping everything except words and marks, and removes every mark met
 * before the first word. Of several marks in a row, only the last survives.
 */
#include <core/processor/normalization/fragment_removing_processor.h>

#include <base/enum.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>

namespace tts { namespace engine {

namespace {

const TokenMask kWordsAndMarks{TT_WORD, TT_PUNCTUATION_MARK};

}

FragmentRemovingProcessor::FragmentRemovingProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&,
                                                     const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void FragmentRemovingProcessor::run(TokenList& list)
{
    log().info() << "FragmentRemovingProcessor begin";
    forEachToken<FragmentToken>(list, [&](const TokenPtr<FragmentToken>& fragment) {
        if (fragment->getCategory() != SC_WHITESPACE)
            log().warning() << "Not recognizible text fragment: " << fragment->getValue();
    });
    list.removeAll<FragmentToken>();
    forEachToken<PunctuationMarkToken>(list, [&](const TokenPtr<PunctuationMarkToken>& mark) {
        // The mask skips every other token type, such as positions, so only a word stops the
        // removal.
        TokenList::Ptr before = list.findL(kWordsAndMarks, mark, nullptr, nullptr);
        while (before && before->type() == TT_PUNCTUATION_MARK)
        {
            log().warning() << "The '" << enumeration::toString(tokenCast<PunctuationMarkToken>(before)->getCategory())
                            << "' punctuation mark is unnecessary and was removed.";
            // The loop continues with whatever removeL returns and checks it the same way.
            before = list.removeL(kWordsAndMarks, before);
        }
    });
    log().info() << "FragmentRemovingProcessor end";
}

} }
