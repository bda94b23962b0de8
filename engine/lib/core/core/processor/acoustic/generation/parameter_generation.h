#pragma once

#include <core/processor/acoustic/vocoder/instruction_set.h>

// The synthesiser's state (hts_engine API); its header stays out of ours.
struct _HTS_Engine;

namespace tts { namespace engine {

class AllocatorBase;

namespace generation {

// What HTS_Engine_generate_parameter_sequence does, the same parameters bit
// for bit, in a fraction of its time: the parameter streams of the state
// sequence the synthesiser generated last, with its MSD thresholds and GV
// weights, left in the synthesiser as its own would be (its refresh frees
// them; the stream set's work matrices are not kept). `set` is the vector
// instructions to use (the processor must have them); the work buffers come
// from `allocator`.
//
// False, as the synthesiser's own, when parameters were generated already;
// and for a voice with a window of an even number of coefficients, which
// the synthesiser's own would read past (the voice check turns such voices
// away).
bool generateParameterSequence(AllocatorBase& allocator, _HTS_Engine& synthesiser, vocoder::InstructionSet set);

} } }
