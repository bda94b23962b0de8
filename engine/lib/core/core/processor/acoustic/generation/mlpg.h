#pragma once

#include <core/processor/acoustic/generation/generation_stream.h>
#include <core/processor/acoustic/vocoder/instruction_set.h>

namespace tts { namespace engine { namespace generation {

// Generates the parameters of one stream into stream.parameters (see
// mlpg_kernel.h), with the instructions of one set; its buffers come from
// `allocator`.
using StreamFunction = void (*)(const GenerationStream& stream);

void generateStreamPortable(const GenerationStream& stream);
#if defined(__x86_64__) || defined(__i386__)
void generateStreamAvx2(const GenerationStream& stream);
void generateStreamAvx512(const GenerationStream& stream);
#endif

// The function for `set` (which the processor must have).
StreamFunction streamFunction(vocoder::InstructionSet set);

} } }
