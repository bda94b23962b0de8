#include <core/processor/final_processor.h>

#include <core/data/token_list.h>

#include <algorithm>

namespace tts { namespace engine {

FinalProcessor::FinalProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&, const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void FinalProcessor::run(TokenList& list)
{
    log().info() << "FinalProcessor begin";
    if (m_output)
    {
        AllocatorBase& outputAllocator = m_output->get_allocator().engineAllocator();
        if (!continuesText())
            m_output->clear();
        // Descriptions are deep trees: the list is made large enough at once,
        // so that growing it never copies them; the runs of one long text
        // grow it by doubling.
        const std::size_t size = m_output->size() + list.count<TokenBase>();
        if (size > m_output->capacity())
            m_output->reserve(std::max(size, 2 * m_output->capacity()));
        for (TokenList::Ptr token = list.first(); token; token = list.findR<TokenBase>(token))
            m_output->emplace_back(outputAllocator, *token);
    }
    list.removeAll<TokenBase>();
    log().info() << "FinalProcessor end";
}

} }
