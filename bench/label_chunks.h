#pragma once

#include <core/data/token_description.h>

#include <string>
#include <vector>

namespace veltra { namespace bench {

// One full-context label line and whether its phoneme is a pause.
struct LabelLine
{
    std::string text;
    bool pause = false;
};

using LabelChunk = std::vector<std::string>;

// The label lines among the descriptions a "TextToLabs" run leaves, in
// order, as the engine renders them for its voice.
std::vector<LabelLine> labelLines(const tts::engine::TokenDescriptionList& tokens);

// The lines cut into the engine's speech chunks: wherever two pauses follow
// each other, the first ends a chunk and the second begins the next. No
// lines give one empty chunk, as the engine has.
std::vector<LabelChunk> cutIntoChunks(const std::vector<LabelLine>& lines);

} }
