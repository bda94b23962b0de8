#pragma once

#include <aggregator/aggregator.h>
#include <core/data/token_description.h>

#include <initializer_list>
#include <string>

namespace veltra { namespace fuzz {

// The one aggregator of a fuzz target's process, over the fixture resource
// database of the build (the environment variable VELTRA_FUZZ_DB names
// another one), made on first use.
tts::engine::Aggregator& fixtureAggregator();

// The engine settings a fuzz input picks.
struct EngineChoice
{
    const char* language;
    bool speakPunctuation;
    const char* pipeline;
};

// Configures the aggregator when the choice differs from its last one.
void configure(const EngineChoice& choice);

// Replaces the pipeline by one processor of each type, named after it.
void usePipeline(std::initializer_list<const char*> types);

// A list of token descriptions made with the fuzz target's allocator.
tts::engine::TokenDescriptionList tokenList();

// Runs the tokens through the pipeline; the tokens it makes are dropped.
// The engine's documented refusal of an input (tts::engine::Exception after
// an Error in the log: a markup value that names no enumeration value, a
// token field it cannot read) ends the run and is no finding; anything else
// it throws passes on.
void runTokens(const tts::engine::TokenDescriptionList& input);

// runTokens of one text token.
void runText(const std::string& text);

} }
