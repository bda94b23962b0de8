#pragma once

#include <base/tts_lang.h>
#include <base/type/index_position.h>
#include <core/data/token_list.h>
#include <core/processor/linguistic/tools/russian_stress_heuristics.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>
#include <core/resource/resource/dictionary/data/word_list.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class FullStressDictionaryAggregator;
class ResourceManager;
class SimpleDictionary;
class WordLetters;
class WordToken;

// Decides the stressed letter of every word of every syntagma and replaces
// the word by a phonemic word that records it. The stress comes from stress
// markup around the word, else from the rules that need no dictionary (a
// written ё, a Belarusian о, a single vowel), else from the stress
// dictionaries ("FullStressDictAggregator") with the syntagma's words as
// context, else, for Russian, from the suffix heuristics
// ("StressedSuffixDict"), and last from the second vowel. Both resources are
// optional: a missing one is skipped. "TtsLang" (default "ru") chooses the
// vowels and the language's rules.
class WordStressPlacementProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_WORD_STRESS_PLACEMENT;

    WordStressPlacementProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                 const char* name);

    void run(TokenList& list) override;

private:
    // Puts a phonemic word after each word strictly between the bounds,
    // then removes the words.
    void stressSyntagma(TokenList& list, const TokenList::Ptr& start, const TokenList::Ptr& end) const;

    // The position the stress markup around the word gives; unset when the
    // word is outside markup or the markup covers other words too or has no
    // position.
    IndexPosition findMarkupStress(const TokenList& list, const TokenPtr<WordToken>& word, const TokenList::Ptr& start,
                                   const TokenList::Ptr& end) const;

    // The markup stress when it falls on a vowel of the word; unset otherwise.
    IndexPosition validateMarkupStress(const String& word, const WordLetters& letters,
                                       const IndexPosition& stress) const;

    // The stress by rules and dictionaries of the word at `wordIt` among its
    // syntagma's words.
    IndexPosition findStress(const WordLetters& letters, const dictionary::WordList& words,
                             dictionary::WordIterator wordIt) const;

    TtsLang m_language;
    boost::shared_ptr<FullStressDictionaryAggregator> m_stressDict;
    RussianStressHeuristics m_heuristics;
};

using WordStressPlacementProcessorRunTime = ProcessorRunTimeOf<WordStressPlacementProcessor>;

} }
