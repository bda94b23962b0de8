/*
 * Puts every word that no accent group markup has grouped into an automatic accent group, handling
 * one stretch between syntagma markup tags at a time. Within a stretch, ungrouped words gather
 * from the first one until a boundary closes the group through AccentGroupTools::frameByAGTokens.
 * A boundary is a punctuation mark, a manual group that the word does not join, or a word that is
 * not a proclitic and is not followed by an enclitic. Proclitics and enclitics can also stretch an
 * existing manual group by moving its start or end token. Words still ungrouped at the end are
 * reported.
 */
#include <core/processor/linguistic/accent_group_base_determination_processor.h>

#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/synt_lm_tag_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/linguistic/tools/accent_group_tools.h>
#include <core/processor/linguistic/tools/stress_markup.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

AccentGroupBaseDeterminationProcessor::AccentGroupBaseDeterminationProcessor(AllocatorBase& allocator,
                                                                             ResourceManager& resources,
                                                                             const DataBranch& parameters,
                                                                             const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_rightJoinDict(parameters::resource<SimpleDictionary>(resources, parameters, "AGRightJoinDict"))
    , m_leftJoinDict(parameters::resource<SimpleDictionary>(resources, parameters, "AGLeftJoinDict"))
    , m_language(parameters::language(parameters))
{
}

void AccentGroupBaseDeterminationProcessor::run(TokenList& list)
{
    log().info() << "AccentGroupBaseDeterminationProcessor begin";
    forEachSegment<SyntLmTagToken>(
        list, [&](const TokenPtr<SyntLmTagToken>& left, const TokenPtr<SyntLmTagToken>& right) {
            groupSegment(list, left, right);
        });
    warnAboutUngroupedWords(list);
    log().info() << "AccentGroupBaseDeterminationProcessor end";
}

void AccentGroupBaseDeterminationProcessor::groupSegment(TokenList& list, const TokenList::Ptr& left,
                                                         const TokenList::Ptr& right) const
{
    // These masks find a word's nearest relevant neighbour on each side; other tokens between
    // words are skipped.
    const TokenMask nextMask{TT_WORD, TT_PUNCTUATION_MARK, TT_ACCENT_GROUP_START};
    const TokenMask previousMask{TT_WORD, TT_PUNCTUATION_MARK, TT_ACCENT_GROUP_END};
    // The first word of the group being built; null while none is open.
    TokenPtr<WordToken> open;
    // This frames the words from open to last and clears open, so the next ungrouped word starts a
    // new group.
    const auto closeAt = [&](const TokenPtr<WordToken>& last) {
        AccentGroupTools::frameByAGTokens(list, open, last);
        open.reset();
    };

    forEachToken<WordToken>(
        list,
        [&](const TokenPtr<WordToken>& word) {
            // Words already in a group, whether manual or joined below, are passed over and do not
            // break the open run.
            if (AccentGroupTools::isInsideAccentGroup(list, word))
                return;
            if (!open)
                open = word;
            const TokenList::Ptr next = list.findR(nextMask, word, left, right);

            // Punctuation ends the group at this word, even if the word is a proclitic.
            if (next && next->type() == TT_PUNCTUATION_MARK)
            {
                closeAt(word);
                return;
            }
            if (next && next->type() == TT_ACCENT_GROUP_START)
            {
                // A manual group follows: proclitics lean on it, anything
                // else ends where it begins.
                if (joinsFollowing(list, word))
                {
                    // The manual group's start moves back to before the open run, so the run's
                    // proclitics join that group; open is cleared because those words are now
                    // grouped.
                    list.removeR(next);
                    list.addBefore(AccentGroupTools::groupStart(list, open), token::make<AccentGroupStartToken>());
                    open.reset();
                }
                else
                    closeAt(word);
                return;
            }

            // An enclitic right after a finished (manual) group leans on it.
            const TokenList::Ptr previous = list.findL(previousMask, word, left, right);
            // The manual group's end moves to after this enclitic, so the word joins the group
            // instead of starting its own.
            if (joinsPreceding(list, word) && previous && previous->type() == TT_ACCENT_GROUP_END)
            {
                list.removeR(previous);
                list.addAfter(word, token::make<AccentGroupEndToken>());
                open.reset();
            }

            // At this point next is null or a word, because punctuation and group starts have
            // already returned. With next null, at the end of the segment, the group always
            // closes.
            const bool keepsOpen =
                next && (joinsFollowing(list, word) || joinsPreceding(list, tokenCast<WordToken>(next)));
            // open can be null here when the enclitic branch has just joined the word to a manual
            // group.
            if (open && !keepsOpen)
                closeAt(word);
        },
        left, right);
}

bool AccentGroupBaseDeterminationProcessor::joinsFollowing(const TokenList& list,
                                                           const TokenPtr<WordToken>& word) const
{
    // Outside Russian no word joins another, so each ungrouped word becomes a group on its own.
    return m_language == TL_RU && m_rightJoinDict->contains(word->getValue()) && !isInsideStressMarkup(list, word);
}

bool AccentGroupBaseDeterminationProcessor::joinsPreceding(const TokenList& list,
                                                           const TokenPtr<WordToken>& word) const
{
    return m_language == TL_RU && m_leftJoinDict->contains(word->getValue()) && !isInsideStressMarkup(list, word);
}

void AccentGroupBaseDeterminationProcessor::warnAboutUngroupedWords(TokenList& list) const
{
    forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& word) {
        // Only a warning is logged; the word stays as it is.
        if (!AccentGroupTools::isInsideAccentGroup(list, word))
            log().warning() << "The '" << word->getValue() << "' word was not framed by AG.";
    });
}

} }
