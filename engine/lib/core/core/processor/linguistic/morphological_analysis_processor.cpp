/*
 * Fills in morphological readings for words that lack them. run visits each word token and asks
 * the morphology resource for the forms of its spelling. On a hit it replaces the token with one
 * that carries those forms and the same value and case. One vector is reused for every lookup.
 */
#include <core/processor/linguistic/morphological_analysis_processor.h>

#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/resource/resource/morphology_resource.h>
#include <core/tools/parameters.h>

#include <vector>

namespace tts { namespace engine {

MorphologicalAnalysisProcessor::MorphologicalAnalysisProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                               const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_morphology(parameters::resource<MorphologyResource>(resources, parameters, "morphology"))
{
}

void MorphologicalAnalysisProcessor::run(TokenList& list)
{
    log().info() << "MorphologicalAnalysisProcessor begin";
    std::vector<WordForm> forms;
    forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& word) {
        // Words that already have readings are never looked up. An unknown spelling leaves its
        // token as it is.
        if (!word->getFormsList().empty() || !m_morphology->findForms(word->getValue(), forms))
            return;
        // The forms are copied into a list on the processor's allocator before the new token is
        // made.
        const WordToken::FormsList formsList(forms.begin(), forms.end(), StlAllocator<WordForm>(allocator()));
        list.replace(word, token::make<WordToken>(allocator(), word->getValue(), word->getCase(), formsList));
    });
    log().info() << "MorphologicalAnalysisProcessor end";
}

} }
