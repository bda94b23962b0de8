#pragma once

#include <core/data/token_ptr.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class AgLmTagEndToken;
class AgLmTagStartToken;
class DataBranch;
class ResourceManager;

// Turns accent group markup (<ag>…</ag>) into accent groups and removes the
// markup tags.
class AccentGroupManualDeterminationProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_ACCENT_GROUP_MANUAL_DETERMINATION;

    AccentGroupManualDeterminationProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                            const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    // Whether the words of the markup pair may form a group; warns when not.
    bool isFramable(const TokenList& list, const TokenPtr<AgLmTagStartToken>& start,
                    const TokenPtr<AgLmTagEndToken>& end) const;
    void warnAboutMultipleStressTags(const TokenList& list, const TokenPtr<AgLmTagStartToken>& start,
                                     const TokenPtr<AgLmTagEndToken>& end) const;
};

using AccentGroupManualDeterminationProcessorRunTime = ProcessorRunTimeOf<AccentGroupManualDeterminationProcessor>;

} }
