/*
 * Replaces each word inside a syntagma with a phonemic word that carries its stressed letter. run
 * hands every syntagma start/end pair to stressSyntagma. stressSyntagma collects the syntagma's
 * words, then sends each one through findMarkupStress, validateMarkupStress and, when those give
 * nothing, findStress. The language and the two optional resources are set once in the constructor
 * and shared by every word. The new phonemic words are added while the original words are still in
 * the list; the originals are removed only after the whole syntagma is done.
 */
#include <core/processor/linguistic/word_stress_placement_processor.h>

#include <core/data/token/phonemic_word_token.h>
#include <core/data/token/syntagma_end_token.h>
#include <core/data/token/syntagma_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_tools.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/linguistic/tools/stress_markup.h>
#include <core/processor/linguistic/tools/word_letters.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/resource/resource/dictionary/stress/aggregator/full_stress_aggregator.h>
#include <core/tools/parameters.h>

#include <cstddef>
#include <vector>

namespace tts { namespace engine {

namespace {

// A written ё is always stressed.
const char32_t kYo = U'ё';
// Belarusian writes о only under stress.
const char32_t kBelarusianO = U'о';

}

WordStressPlacementProcessor::WordStressPlacementProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                           const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_language(parameters::language(parameters))
    , m_stressDict(
          parameters::optionalResource<FullStressDictionaryAggregator>(resources, parameters, "FullStressDictAggregator"))
    , m_heuristics(parameters::optionalResource<SimpleDictionary>(resources, parameters, "StressedSuffixDict"), log())
{
}

void WordStressPlacementProcessor::run(TokenList& list)
{
    log().info() << "WordStressPlacementProcessor begin";
    // Each start/end pair is handled on its own, and a word is stressed only when it lies between
    // a pair's bounds.
    forEachPair<SyntagmaStartToken, SyntagmaEndToken>(
        list, [&](const TokenPtr<SyntagmaStartToken>& start, const TokenPtr<SyntagmaEndToken>& end) {
            stressSyntagma(list, start, end);
        });
    // stressSyntagma removes every word between its bounds, so a word still found here lay outside
    // every start/end pair.
    if (list.findR<WordToken>())
        log().warning() << "Not all words were stressed.";
    log().info() << "WordStressPlacementProcessor end";
}

void WordStressPlacementProcessor::stressSyntagma(TokenList& list, const TokenList::Ptr& start,
                                                  const TokenList::Ptr& end) const
{
    const std::vector<TokenPtr<WordToken>> words = tokensBetween<WordToken>(list, start, end);
    // The context the stress dictionaries see: the syntagma's words as written.
    dictionary::WordList texts;
    // The whole context list is built before any word is stressed, so the dictionaries also see
    // the words that come after the current one.
    for (const TokenPtr<WordToken>& word : words)
        texts.push_back(word->getValue());

    for (std::size_t i = 0; i < words.size(); ++i)
    {
        const String& value = words[i]->getValue();
        const WordLetters letters(m_language, value);
        // A markup position that lands past the word's end or on a consonant comes back unset, so
        // the word falls through to the rules below.
        IndexPosition stress = validateMarkupStress(value, letters, findMarkupStress(list, words[i], start, end));
        if (!stress.isSet())
            stress = findStress(letters, texts, texts.begin() + static_cast<std::ptrdiff_t>(i));
        list.addAfter(words[i], token::make<PhonemicWordToken>(allocator(), value, stress, false));
    }
    // Removal waits until after the loop because each addAfter above uses words[i] as its anchor.
    list.removeAll<WordToken>(start, end);
}

IndexPosition WordStressPlacementProcessor::findMarkupStress(const TokenList& list, const TokenPtr<WordToken>& word,
                                                             const TokenList::Ptr& start,
                                                             const TokenList::Ptr& end) const
{
    const StressMarkup markup = stressMarkupOf(list, word, start, end);
    // A word outside any stress markup gets no markup stress.
    if (!markup.start)
        return IndexPosition();
    const auto isWord = [](const TokenList::Ptr& token) { return token && token->type() == TT_WORD; };
    // Searching left for either a word or the tag start stops at whichever comes first: a word
    // means the tag's scope holds another word, while the tag start means this word is the first
    // in the scope. The rightward search with the tag end works the same way.
    const bool hasOtherWords = isWord(list.findL(TokenMask{TT_WORD, TT_STRESS_LM_TAG_START}, word, start, end)) ||
                               isWord(list.findR(TokenMask{TT_WORD, TT_STRESS_LM_TAG_END}, word, start, end));
    const IndexPosition& pos = markup.start->getPos();
    // The markup position is used only when this word is alone in the tag and the tag carries a
    // position.
    if (!hasOtherWords && pos.isSet())
        return pos;

    String markupText(allocator());
    tokenTools::stressLmTagToString(list, markup.start, markup.end, markupText);
    if (hasOtherWords)
        log().warning() << "Wrong tag format. Stress tag scope must have only one word: " << markupText;
    else
        log().error() << "Stress tag has not numeric value: " << markupText;
    return IndexPosition();
}

IndexPosition WordStressPlacementProcessor::validateMarkupStress(const String& word, const WordLetters& letters,
                                                                 const IndexPosition& stress) const
{
    if (!stress.isSet())
        return stress;
    const std::size_t pos = stress.getPosition();
    // Positions count code points from zero, so for "дом" (length 3) a position of 3 or more is
    // rejected.
    if (pos >= letters.length())
    {
        log().warning() << "Stress is outside of word length: the '" << pos << "' pos for '" << word << "' word.";
        return IndexPosition();
    }
    if (!letters.isVowelAt(pos))
    {
        String letter(allocator());
        letter += static_cast<CodePoint>(letters.at(pos));
        log().warning() << "Consonant letter '" << letter << "' is stressed in word: '" << word << "'.";
        return IndexPosition();
    }
    return stress;
}

IndexPosition WordStressPlacementProcessor::findStress(const WordLetters& letters, const dictionary::WordList& words,
                                                       dictionary::WordIterator wordIt) const
{
    // A written ё wins before any dictionary is consulted.
    IndexPosition stress = letters.find(kYo);
    if (stress.isSet())
        return stress;
    // The assignment happens inside the condition, so the search for о runs only for Belarusian.
    if (m_language == TL_BE && (stress = letters.find(kBelarusianO)).isSet())
        return stress;
    const std::vector<std::size_t>& vowels = letters.vowels();
    // With no vowel the stress stays unset. With one vowel that vowel is stressed; for "дом" the
    // vowels are {1}, so the result is 1.
    if (vowels.size() < 2)
        return vowels.empty() ? IndexPosition() : IndexPosition(vowels.front());
    // On a hit, the dictionary writes the stress into `stress`.
    if (m_stressDict && m_stressDict->find(words, wordIt, stress))
        return stress;

    const String& word = *wordIt;
    log().warning() << "The '" << word
                    << "' word is missing in stress dictionaries and stress can't be found by strict rules.";
    // The suffix heuristics are tried only for Russian; other languages go straight to the
    // fallback.
    if (m_language == TL_RU && (stress = m_heuristics.find(word)).isSet())
        return stress;
    log().warning() << "There are no heuristics stress rules for '" << word << "' word.";
    // At least two vowels are known to exist at this point; with vowel indexes {1, 3} the result
    // is 3.
    return IndexPosition(vowels[1]);
}

} }
