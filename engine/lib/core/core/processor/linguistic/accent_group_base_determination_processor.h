#pragma once

#include <base/tts_lang.h>
#include <core/data/token_list.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;
class SimpleDictionary;
class WordToken;

// Groups every word that no markup put into an accent group: a word with the
// proclitics before it ("AGRightJoinDict") and the enclitics after it
// ("AGLeftJoinDict"). The join lists apply only to Russian ("TtsLang",
// default "ru"); otherwise every such word is a group of its own.
class AccentGroupBaseDeterminationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_ACCENT_GROUP_BASE_DETERMINATION;

    AccentGroupBaseDeterminationProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                          const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    // Groups the words strictly between two syntagma markup tags (null: the
    // list's ends); no group crosses a bound.
    void groupSegment(TokenList& list, const TokenList::Ptr& left, const TokenList::Ptr& right) const;

    // Whether the word joins the following word's group (a proclitic) /
    // the preceding word's group (an enclitic). A word inside stress markup
    // joins nothing.
    bool joinsFollowing(const TokenList& list, const TokenPtr<WordToken>& word) const;
    bool joinsPreceding(const TokenList& list, const TokenPtr<WordToken>& word) const;

    void warnAboutUngroupedWords(TokenList& list) const;

    boost::shared_ptr<SimpleDictionary> m_rightJoinDict;
    boost::shared_ptr<SimpleDictionary> m_leftJoinDict;
    TtsLang m_language;
};

using AccentGroupBaseDeterminationProcessorRunTime = ProcessorRunTimeOf<AccentGroupBaseDeterminationProcessor>;

} }
