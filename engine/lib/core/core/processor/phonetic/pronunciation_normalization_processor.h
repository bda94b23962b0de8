#pragma once

#include <core/data/token/phonemic_word_token.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class PronunciationDictionary;
class ResourceManager;
class SimpleDictionary;
class StressedSpelling;

// Rewrites the written form of every Russian phonemic word into the form the
// letter rules pronounce right: whole words from "PronunciationDict", and
// otherwise a fixed list of spelling-to-sound rewrites (the genitive "ого"
// read with в unless the word is listed in "OgoEndWordDictDb", likewise
// "его" and "EgoEndWordDictDb", the reflexive endings, clusters with silent
// letters). The stress stays on the same vowel.
class PronunciationNormalizationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_PRONUNCIATION_NORMALIZATION;

    PronunciationNormalizationProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                        const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    // The word as the dictionary or the rewrites give it; null when unchanged.
    TokenPtr<PhonemicWordToken> normalize(const PhonemicWordToken& word) const;
    // Whether the word, as rewritten so far, keeps its ending "ого" or "его".
    bool keepsEnding(const SimpleDictionary* keepers, const StressedSpelling& spelling) const;

    boost::shared_ptr<PronunciationDictionary> m_pronunciationDict;
    boost::shared_ptr<SimpleDictionary> m_ogoEndWordDict;
    boost::shared_ptr<SimpleDictionary> m_egoEndWordDict;
};

using PronunciationNormalizationProcessorRunTime = ProcessorRunTimeOf<PronunciationNormalizationProcessor>;

} }
