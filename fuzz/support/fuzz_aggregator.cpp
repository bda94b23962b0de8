/*
 * Keeps one aggregator per process along with the choice it was last configured with, so inputs
 * that share a language, punctuation setting and pipeline skip reconfiguring. fixtureAggregator
 * builds the aggregator on first use over the chosen database. configure and usePipeline change
 * it, and runTokens and runText feed it tokens, swallowing only the engine's own exceptions.
 */
#include "fuzz_aggregator.h"

#include "fuzz_environment.h"

#include <base/data_branch.h>
#include <base/exception.h>
#include <core/processor/processor_config.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace veltra { namespace fuzz {

namespace {

// Empty until a configure completes; it is cleared before any change so that the next configure
// always applies its choice.
std::optional<EngineChoice> configured;

const char* databasePath()
{
    const char* path = std::getenv("VELTRA_FUZZ_DB");
    // The environment variable wins only when it is set and non-empty.
    return path && *path ? path : VELTRA_FIXTURE_DB;
}

bool operator==(const EngineChoice& a, const EngineChoice& b)
{
    // Compares the strings by content, since equal text may sit at different addresses.
    return std::strcmp(a.language, b.language) == 0 && a.speakPunctuation == b.speakPunctuation
        && std::strcmp(a.pipeline, b.pipeline) == 0;
}

}

tts::engine::Aggregator& fixtureAggregator()
{
    // A function-local static, so the aggregator is built once, on the first call.
    static tts::engine::Aggregator aggregator = [] {
        tts::engine::DataBranch construction(engineAllocator(), "Construction");
        construction.appendLeaf("ConnectionString").value = databasePath();
        return tts::engine::Aggregator(engineAllocator(), nullptr, 0, construction);
    }();
    return aggregator;
}

void configure(const EngineChoice& choice)
{
    if (configured && *configured == choice)
        return;
    tts::engine::DataBranch tree(engineAllocator(), "Configuration");
    tree.appendLeaf("Language").value = choice.language;
    tree.appendBranch("Developer").appendLeaf("Pipeline").value = choice.pipeline;
    tree.appendBranch("User").appendLeaf("SpeakPunc").value = choice.speakPunctuation ? "True" : "False";
    // Cleared first so that if config throws, the next call configures again instead of trusting a
    // half-applied choice.
    configured.reset();
    fixtureAggregator().config(tree);
    configured = choice;
}

void usePipeline(std::initializer_list<const char*> types)
{
    tts::engine::ProcessorConfigList configs{tts::engine::StlAllocator<tts::engine::ProcessorConfig>(engineAllocator())};
    for (const char* type : types)
        configs.emplace_back(engineAllocator(), type, type);
    // After the pipeline is replaced, the last choice no longer describes the aggregator, so the
    // next configure must run in full.
    configured.reset();
    fixtureAggregator().commitProcessorConfig(configs);
}

tts::engine::TokenDescriptionList tokenList()
{
    return tts::engine::TokenDescriptionList{tts::engine::StlAllocator<tts::engine::TokenDescription>(engineAllocator())};
}

void runTokens(const tts::engine::TokenDescriptionList& input)
{
    tts::engine::TokenDescriptionList output = tokenList();
    // Only tts::engine::Exception is caught; anything else reaches the fuzzer as a finding.
    try
    {
        fixtureAggregator().run(input, output);
    }
    catch (const tts::engine::Exception&)
    {
    }
}

void runText(const std::string& text)
{
    tts::engine::TokenDescriptionList input = tokenList();
    input.emplace_back(engineAllocator(), "Text").fields.appendLeaf("value").value = text.c_str();
    runTokens(input);
}

} }
