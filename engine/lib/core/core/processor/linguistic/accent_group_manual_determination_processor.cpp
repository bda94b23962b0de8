/*
 * Turns each <ag>…</ag> markup pair into an accent group that spans the first to the last word
 * between the tags, then removes all markup tags of both kinds. A pair is skipped with a warning
 * when a punctuation mark lies inside it or when its first word already belongs to a group, which
 * is how nested or overlapping pairs show up. A pair with several stress tags is still framed,
 * with a warning that quotes the markup.
 */
#include <core/processor/linguistic/accent_group_manual_determination_processor.h>

#include <core/data/token/ag_lm_tag_end_token.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/stress_lm_tag_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_tools.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/linguistic/tools/accent_group_tools.h>

namespace tts { namespace engine {

AccentGroupManualDeterminationProcessor::AccentGroupManualDeterminationProcessor(AllocatorBase& allocator,
                                                                                 ResourceManager&, const DataBranch&,
                                                                                 const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void AccentGroupManualDeterminationProcessor::run(TokenList& list)
{
    log().info() << "AccentGroupManualDeterminationProcessor begin";
    forEachPair<AgLmTagStartToken, AgLmTagEndToken>(
        list, [&](const TokenPtr<AgLmTagStartToken>& start, const TokenPtr<AgLmTagEndToken>& end) {
            if (!isFramable(list, start, end))
                return;
            warnAboutMultipleStressTags(list, start, end);
            // The group runs from the first word after the start tag to the last word before the
            // end tag.
            AccentGroupTools::frameByAGTokens(list, list.findR<WordToken>(TokenList::Ptr(), start, end),
                                              list.findL<WordToken>(TokenList::Ptr(), start, end));
        });
    // The tags of skipped pairs are removed as well, so their words stay ungrouped by this
    // processor.
    list.removeAll(TokenMask{TT_AG_LM_TAG_START, TT_AG_LM_TAG_END});
    log().info() << "AccentGroupManualDeterminationProcessor end";
}

bool AccentGroupManualDeterminationProcessor::isFramable(const TokenList& list,
                                                         const TokenPtr<AgLmTagStartToken>& start,
                                                         const TokenPtr<AgLmTagEndToken>& end) const
{
    if (const TokenPtr<PunctuationMarkToken> mark = list.findR<PunctuationMarkToken>(TokenList::Ptr(), start, end))
    {
        log().warning() << "There is '" << mark->getValue() << "' punctuation mark token inside AG tags.";
        return false;
    }
    // Nested or overlapping markup: the words already belong to the group
    // of an earlier pair, and accent groups never nest.
    const TokenPtr<WordToken> first = list.findR<WordToken>(TokenList::Ptr(), start, end);
    // Only the first word is checked; a word that is already grouped means an earlier pair has
    // framed it.
    if (first && AccentGroupTools::isInsideAccentGroup(list, first))
    {
        log().warning() << "AG tags are nested or overlap at the '" << first->getValue() << "' word.";
        return false;
    }
    return true;
}

void AccentGroupManualDeterminationProcessor::warnAboutMultipleStressTags(const TokenList& list,
                                                                          const TokenPtr<AgLmTagStartToken>& start,
                                                                          const TokenPtr<AgLmTagEndToken>& end) const
{
    // A pair with fewer than two stress tags needs no warning; with two or more, the group is
    // still built and only the markup string is logged.
    if (list.count<StressLmTagStartToken>(start, end) < 2)
        return;
    String markup(allocator());
    tokenTools::agLmTagToString(allocator(), list, start, end, markup);
    log().warning() << "AG tag contains multiple stress tags: '" << markup << "'.";
}

} }
