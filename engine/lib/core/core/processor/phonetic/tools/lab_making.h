#pragma once

#include <core/data/token/lab_token.h>

#include <cstddef>

namespace tts { namespace engine {

class AllocatorBase;

namespace labGeneration {

struct LabUnits;

// The label of the phoneme entry at `index`, which must have two entries on
// either side: its phoneme with two neighbours each way and, unless it is a
// pause, the features of its syllable, accent group, syntagma and phrase
// and of the neighbouring units, and the text position of its word. A pause
// has only its phonemes.
TokenPtr<LabToken> makeLab(AllocatorBase& allocator, const LabUnits& units, std::size_t index);

} } }
