#pragma once

#include <core/data/token_description.h>

#include <ostream>

namespace veltra {

// One line per label among `tokens`, in order: the label text the voice
// reads (LabToken's label line). Tokens of other types are not written.
void writeLabelDump(const tts::engine::TokenDescriptionList& tokens, std::ostream& out);

}
