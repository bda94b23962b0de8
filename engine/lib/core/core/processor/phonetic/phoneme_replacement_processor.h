#pragma once

#include <base/type/index_position.h>
#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/phoneme_token.h>
#include <core/data/token_list.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <vector>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;
class SimpleDictionary;

// Refines the Russian phonemes of every accent group: a consonant takes the
// softness or place of the consonant after it, double consonants inside a
// word become single (except in the words of "PreserveDoubleConsonantsDictDb"),
// сч-like clusters become sch, and the unstressed vowels next to the group's
// stressed vowel are reduced.
class PhonemeReplacementProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_PHONEME_REPLACEMENT;

    PhonemeReplacementProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                                const char* name);

    void run(TokenList& list) override;

private:
    // The vowel tokens of a group in order, and the index among them of the
    // last stressed one (unset when there is none).
    struct GroupVowels
    {
        std::vector<TokenPtr<PhonemeToken>> tokens;
        IndexPosition stressed;
    };

    // The consonant pass over the group; collects its vowels on the way.
    GroupVowels replaceConsonants(TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                                  const TokenPtr<AccentGroupEndToken>& end) const;
    // The rules for a pair of phonemes of one word, whose values were c and n
    // before the pair rule; returns the phoneme the pass goes on with.
    TokenPtr<PhonemeToken> simplifyInWord(TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                                          const TokenPtr<AccentGroupEndToken>& end, const TokenPtr<PhonemeToken>& cur,
                                          const TokenPtr<PhonemeToken>& next, Phoneme c, Phoneme n) const;
    // Whether the word the phoneme belongs to keeps its double consonants.
    bool preservesDoubleConsonants(const TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                                   const TokenPtr<PhonemeToken>& phoneme) const;
    void reduceVowels(TokenList& list, const TokenPtr<AccentGroupStartToken>& start, const GroupVowels& vowels) const;

    boost::shared_ptr<SimpleDictionary> m_preserveDoubleConsonantsDict;
};

using PhonemeReplacementProcessorRunTime = ProcessorRunTimeOf<PhonemeReplacementProcessor>;

} }
