/*
 * Gives each accent group one primary word, the word that carries the group's main stress. run
 * passes every start/end pair of accent groups to stressGroup, and only then strips the stress
 * markup tags, because stressGroup reads them. Inside a group a stress tag alone decides.
 * Otherwise isCandidate marks words primary and choosePrimary settles on the last stressed one.
 * Every flag change goes through setPrimary, which swaps in a new token, so each caller stores the
 * returned token in place of the old one.
 */
#include <core/processor/linguistic/accent_group_stress_placement_processor.h>

#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token/stress_lm_tag_start_token.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_tools.h>
#include <core/data/tools/token_walk.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/tools/parameters.h>

#include <algorithm>

namespace tts { namespace engine {

namespace {

// "не было" is stressed on не.
const char* const kNe = "не";
const char* const kBylo = "было";

bool hasStress(const TokenPtr<PhonemicWordToken>& word)
{
    return word->getStress().isSet();
}

// A word that is both flagged primary and stressed. When choosePrimary finds one, it keeps only
// the last such word.
bool isStressedPrimary(const TokenPtr<PhonemicWordToken>& word)
{
    return word->isAgPrimary() && hasStress(word);
}

}

// Both clitic dictionaries are loaded whatever the language, although isCandidate consults them
// only for Russian.
AccentGroupStressPlacementProcessor::AccentGroupStressPlacementProcessor(AllocatorBase& allocator,
                                                                         ResourceManager& resources,
                                                                         const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_rightJoinDict(parameters::resource<SimpleDictionary>(resources, parameters, "AGRightJoinDict"))
    , m_leftJoinDict(parameters::resource<SimpleDictionary>(resources, parameters, "AGLeftJoinDict"))
    , m_language(parameters::language(parameters))
{
}

void AccentGroupStressPlacementProcessor::run(TokenList& list)
{
    log().info() << "AccentGroupStressPlacementProcessor begin";
    forEachPair<AccentGroupStartToken, AccentGroupEndToken>(
        list, [&](const TokenPtr<AccentGroupStartToken>& start, const TokenPtr<AccentGroupEndToken>& end) {
            stressGroup(list, start, end);
        });
    // This runs after every group is done, since stressGroup and stressMarkedWord find the markup
    // through these tags.
    list.removeAll(TokenMask{TT_STRESS_LM_TAG_START, TT_STRESS_LM_TAG_END});
    log().info() << "AccentGroupStressPlacementProcessor end";
}

void AccentGroupStressPlacementProcessor::stressGroup(TokenList& list, const TokenList::Ptr& start,
                                                      const TokenList::Ptr& end) const
{
    // Only phonemic words count. Other tokens between the bounds are ignored.
    Words words = tokensBetween<PhonemicWordToken>(list, start, end);
    if (words.empty())
    {
        log().warning() << "Can't set stress for empty AG.";
        return;
    }
    // A lone word becomes primary whether or not it has a stress of its own.
    if (words.size() == 1)
    {
        setPrimary(list, words.front(), true);
        return;
    }
    // Stress markup wins over every rule.
    const TokenList::Ptr stressTag = list.findR<StressLmTagStartToken>(TokenList::Ptr(), start, end);
    if (stressTag)
    {
        stressMarkedWord(list, start, end, stressTag);
        return;
    }
    // Storing the returned token matters: a replaced token has left the list, and isCandidate and
    // choosePrimary read this vector.
    for (std::size_t i = 0; i < words.size(); ++i)
        if (isCandidate(words, i))
            words[i] = setPrimary(list, words[i], true);
    choosePrimary(list, start, end, words);
}

void AccentGroupStressPlacementProcessor::stressMarkedWord(TokenList& list, const TokenList::Ptr& start,
                                                           const TokenList::Ptr& end,
                                                           const TokenList::Ptr& stressTag) const
{
    // A second tag after the first only draws a warning; the first tag decides.
    if (list.findR<StressLmTagStartToken>(stressTag, start, end))
        log().warning() << "AG contains multiple stress tags: '" << groupText(list, start, end, false) << "'.";
    // This is the first phonemic word right of the tag inside the group. If there is none, no word
    // changes.
    const TokenPtr<PhonemicWordToken> marked = list.findR<PhonemicWordToken>(stressTag, start, end);
    if (marked)
        setPrimary(list, marked, true);
}

bool AccentGroupStressPlacementProcessor::isCandidate(const Words& words, std::size_t index) const
{
    const String& value = words[index]->getValue();
    const bool hasPrevious = index > 0;
    const bool hasNext = index + 1 < words.size();
    // The checks run in order and the first that applies decides. For [не, было], index 0 is a
    // candidate and index 1 is not, in any language.
    if (hasPrevious && words[index - 1]->getValue() == kNe && value == kBylo)
        return false;
    if (hasNext && value == kNe && words[index + 1]->getValue() == kBylo)
        return true;
    // Non-Russian text stops here, so the clitic rules apply to Russian only. A word found in both
    // dictionaries that has a next word is judged only as a proclitic. Example: in [p, w], where p
    // is a proclitic and w is stressed and not an enclitic, p is no candidate; if w were an
    // enclitic, p would stay one.
    if (m_language != TL_RU)
        return true;
    // A proclitic gives way to a stressed word after it that is not an
    // enclitic; an enclitic to any stressed word before it.
    if (hasNext && m_rightJoinDict->contains(value))
        return std::none_of(words.begin() + static_cast<std::ptrdiff_t>(index) + 1, words.end(),
                            [&](const TokenPtr<PhonemicWordToken>& word) {
                                return hasStress(word) && !m_leftJoinDict->contains(word->getValue());
                            });
    // An enclitic yields to any stressed word before it, whether or not that word is itself a
    // clitic.
    if (hasPrevious && m_leftJoinDict->contains(value))
        return std::none_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(index), hasStress);
    return true;
}

void AccentGroupStressPlacementProcessor::choosePrimary(TokenList& list, const TokenList::Ptr& start,
                                                        const TokenList::Ptr& end, Words& words) const
{
    // The search runs from the back, so chosen is the last stressed primary in text order.
    const Words::reverse_iterator chosen = std::find_if(words.rbegin(), words.rend(), isStressedPrimary);
    if (chosen == words.rend())
    {
        log().warning() << "There is no primary word in AG '" << groupText(list, start, end, true)
                        << "'. The last stressed word was marked as primary.";
        // If no word in the group is stressed, the group's last word is taken.
        const Words::reverse_iterator lastStressed = std::find_if(words.rbegin(), words.rend(), hasStress);
        TokenPtr<PhonemicWordToken>& word = lastStressed == words.rend() ? words.back() : *lastStressed;
        word = setPrimary(list, word, true);
        return;
    }
    // Unstressed primaries are cleared first, so the count below sees only stressed ones.
    for (TokenPtr<PhonemicWordToken>& word : words)
        if (word->isAgPrimary() && !hasStress(word))
            word = setPrimary(list, word, false);
    if (std::count_if(words.begin(), words.end(), isStressedPrimary) < 2)
        return;
    log().warning() << "There is ambiguity in primary word selection for AG '" << groupText(list, start, end, true)
                    << "'.";
    // chosen + 1 moves toward the group's start, so every word before the chosen one loses the
    // flag. Example: stressed candidates a and c with unstressed candidate b give chosen c. b was
    // cleared above, the count is 2, and a is cleared here, leaving c.
    for (auto word = chosen + 1; word != words.rend(); ++word)
        *word = setPrimary(list, *word, false);
}

TokenPtr<PhonemicWordToken> AccentGroupStressPlacementProcessor::setPrimary(TokenList& list,
                                                                            const TokenPtr<PhonemicWordToken>& word,
                                                                            bool isPrimary) const
{
    // Returns the same token when the flag already matches. Otherwise the new token keeps the
    // value and stress, and the old one leaves the list.
    if (word->isAgPrimary() == isPrimary)
        return word;
    return list.replace(word,
                        token::make<PhonemicWordToken>(allocator(), word->getValue(), word->getStress(), isPrimary));
}

String AccentGroupStressPlacementProcessor::groupText(const TokenList& list, const TokenList::Ptr& start,
                                                      const TokenList::Ptr& end, bool markStress) const
{
    String text(allocator());
    tokenTools::wordsToString(allocator(), list, markStress, start, end, text);
    return text;
}

} }
