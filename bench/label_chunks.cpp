/*
 * Picks the label lines out of the token descriptions a label run leaves, marking each whose "p3"
 * leaf is "pau" as a pause. It then cuts those lines into chunks at every pair of consecutive
 * pauses.
 */
#include "label_chunks.h"

#include <base/enum.h>
#include <core/data/token/lab_token.h>

namespace veltra { namespace bench {

using namespace tts::engine;

std::vector<LabelLine> labelLines(const TokenDescriptionList& tokens)
{
    const char* const labType = enumeration::toString(TT_LAB);
    std::vector<LabelLine> lines;
    for (const TokenDescription& token : tokens)
    {
        if (token.type != labType)
            continue;
        String line(token.fields.allocator());
        LabToken::appendLabelText(token.fields, line);
        const DataLeaf* phoneme = token.fields.tryToFindLeaf("p3");
        lines.push_back({std::string(line.view()), phoneme && phoneme->value == "pau"});
    }
    return lines;
}

std::vector<LabelChunk> cutIntoChunks(const std::vector<LabelLine>& lines)
{
    std::vector<LabelChunk> chunks(1);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        // For example, lines pause, a, pause, pause, b give [pause, a, pause] and [pause, b]; the
        // first line never starts a new chunk, so the starting empty chunk is always used.
        if (i > 0 && lines[i].pause && lines[i - 1].pause)
            chunks.emplace_back();
        chunks.back().push_back(lines[i].text);
    }
    return chunks;
}

} }
