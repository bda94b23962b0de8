#pragma once

#include <core/data/token_ptr.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class ResourceManager;
class TokenBase;
class YoDictionary;

// Restores "ё" in words typed with "е", so that stress placement and
// letter-to-phoneme conversion see the real spelling. The yo dictionary
// ("YoDict") decides for every word with "е" and no "ё", seeing the words of
// its segment (the words between two punctuation marks) as its context.
class YoLetterPlacementProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_YO_LETTER_PLACEMENT;

    YoLetterPlacementProcessor(AllocatorBase& allocator, ResourceManager& resources, const DataBranch& parameters,
                               const char* name);

    void run(TokenList& list) override;

private:
    void placeYo(TokenList& list, const TokenPtr<TokenBase>& left, const TokenPtr<TokenBase>& right) const;

    boost::shared_ptr<YoDictionary> m_yoDict;
};

using YoLetterPlacementProcessorRunTime = ProcessorRunTimeOf<YoLetterPlacementProcessor>;

} }
