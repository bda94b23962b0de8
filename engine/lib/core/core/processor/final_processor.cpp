#include <core/processor/final_processor.h>

#include <core/data/token_list.h>

namespace tts { namespace engine {

FinalProcessor::FinalProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_output(StlAllocator<TokenDescription>(allocator))
{
}

void FinalProcessor::run(TokenList& list)
{
    log().info() << "FinalProcessor begin";
    m_output.clear();
    for (TokenList::Ptr token = list.first(); token; token = list.findR<TokenBase>(token))
        m_output.emplace_back(allocator(), *token);
    list.removeAll<TokenBase>();
    log().info() << "FinalProcessor end";
}

} }
