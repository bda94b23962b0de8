#pragma once

#include <base/tts_lang.h>
#include <core/data/token_list.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <vector>

namespace tts { namespace engine {

class DataBranch;
class PhonemicWordToken;
class ResourceManager;
class SimpleDictionary;

// Chooses in every accent group the one word that carries the group's main
// stress and marks it primary: a word in stress markup, else the stressed
// word the clitics lean on. Proclitics ("AGRightJoinDict") and enclitics
// ("AGLeftJoinDict") give way to a stressed neighbour only for Russian
// ("TtsLang", default "ru"). Removes the stress markup, whose last user it is.
class AccentGroupStressPlacementProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_ACCENT_GROUP_STRESS_PLACEMENT;

    AccentGroupStressPlacementProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                        const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    using Words = std::vector<TokenPtr<PhonemicWordToken>>;

    void stressGroup(TokenList& list, const TokenList::Ptr& start, const TokenList::Ptr& end) const;

    // Marks the word after the group's first stress tag primary.
    void stressMarkedWord(TokenList& list, const TokenList::Ptr& start, const TokenList::Ptr& end,
                          const TokenList::Ptr& stressTag) const;

    // Whether the word may carry the group's stress, judged by its
    // neighbours in the group.
    bool isCandidate(const Words& words, std::size_t index) const;

    // Leaves exactly one primary word among the candidates: the last one
    // with a stress.
    void choosePrimary(TokenList& list, const TokenList::Ptr& start, const TokenList::Ptr& end, Words& words) const;

    // The word with the flag: a new token in its place when the flag differs.
    TokenPtr<PhonemicWordToken> setPrimary(TokenList& list, const TokenPtr<PhonemicWordToken>& word,
                                           bool isPrimary) const;

    // The group's words as text, with "+" after the stressed letter of the
    // primary ones when `markStress`.
    String groupText(const TokenList& list, const TokenList::Ptr& start, const TokenList::Ptr& end,
                     bool markStress) const;

    boost::shared_ptr<SimpleDictionary> m_rightJoinDict;
    boost::shared_ptr<SimpleDictionary> m_leftJoinDict;
    TtsLang m_language;
};

using AccentGroupStressPlacementProcessorRunTime = ProcessorRunTimeOf<AccentGroupStressPlacementProcessor>;

} }
