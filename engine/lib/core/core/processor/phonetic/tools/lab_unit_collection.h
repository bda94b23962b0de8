#pragma once

namespace tts { namespace engine {

class TokenList;

namespace labGeneration {

struct LabUnits;

// Fills the empty `units` with the units of the list, walking the nesting
// phrase, syntagma, accent group, syllable, phoneme: one record per unit,
// with the indices of the units around it. The phoneme list gets a pause
// entry at either end of the text, two between phrases and one between the
// syntagmas of a phrase. Tokens outside the full nesting get no record.
void collectUnits(TokenList& list, LabUnits& units);

} } }
