#pragma once

#include "options.h"

#include <core/data/token_description.h>

namespace veltra {

// Appends what the pipeline runs on to `input` (made with the list's
// allocator): the tokens of the --tokens dump, or else one "Text" token
// holding the text (readInputText). Throws UsageError when the input cannot
// be read or a dump line is malformed ("--tokens line N: ...").
void readPipelineInput(const Options& options, tts::engine::TokenDescriptionList& input);

}
