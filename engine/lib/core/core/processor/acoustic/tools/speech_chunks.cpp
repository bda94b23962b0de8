#include <core/processor/acoustic/tools/speech_chunks.h>

#include <core/data/token/lab_token.h>
#include <core/data/token_list.h>

#include <cstddef>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

using Labs = std::vector<TokenPtr<LabToken>, StlAllocator<TokenPtr<LabToken>>>;

bool isPause(const TokenPtr<LabToken>& lab)
{
    return lab->fields().p3 == PH_PAU;
}

// Appends the chunk of the labels [begin, end). Every line is written into
// one scratch buffer that keeps its capacity, so each stored line costs one
// allocation of its own size.
void appendChunk(const Labs& labs, std::size_t begin, std::size_t end, String& scratch, SpeechChunks& chunks)
{
    SpeechChunk& chunk = chunks.emplace_back(chunks.get_allocator());
    chunk.labels.reserve(end - begin);
    chunk.textPositions.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i)
    {
        scratch.clear();
        labs[i]->appendLabelText(scratch);
        chunk.labels.emplace_back(scratch, scratch.allocator());
        chunk.textPositions.push_back(labs[i]->textPosition());
    }
}

}

void appendSpeechChunks(const TokenList& list, AllocatorBase& allocator, SpeechChunks& chunks)
{
    Labs labs{StlAllocator<TokenPtr<LabToken>>(allocator)};
    for (TokenPtr<LabToken> lab = list.findR<LabToken>(); lab; lab = list.findR<LabToken>(lab))
        labs.push_back(lab);

    String scratch(allocator);
    std::size_t begin = 0;
    // Where an overlong chunk ends: after its last pause label, else before
    // its last word's first label.
    std::size_t lastPause = 0;
    std::size_t lastWord = 0;
    for (std::size_t i = 1; i < labs.size(); ++i)
    {
        if (isPause(labs[i]) && isPause(labs[i - 1]))
        {
            appendChunk(labs, begin, i, scratch, chunks);
            begin = i;
        }
        else if (i - begin == kMaxChunkLabels)
        {
            std::size_t end = lastWord > begin ? lastWord : i;
            if (lastPause > begin)
                end = lastPause + 1;
            appendChunk(labs, begin, end, scratch, chunks);
            begin = end;
        }
        if (isPause(labs[i]))
            lastPause = i;
        if (labs[i]->textPosition() != labs[i - 1]->textPosition())
            lastWord = i;
    }
    appendChunk(labs, begin, labs.size(), scratch, chunks);
}

} } }
