#pragma once

#include <string>

namespace veltra { namespace bench {

// The seconds of sound in a PCM WAV file: the data chunk's bytes over the
// format's bytes per second. A data size left open by a writer that could
// not seek back counts as the rest of the file. Throws std::runtime_error
// for a file that is no such WAV.
double wavDuration(const std::string& path);

} }
