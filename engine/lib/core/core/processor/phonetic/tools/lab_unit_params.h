#pragma once

namespace tts { namespace engine {

class TokenList;

namespace labGeneration {

struct LabUnits;

// Computes the features of the collected units: sizes and positions counted
// in the list, stressed and content units counted around each unit, and the
// distances between stressed syllables. Each level is walked a fixed number
// of times, so the time grows linearly with the list.
void calcUnitParams(TokenList& list, LabUnits& units);

} } }
