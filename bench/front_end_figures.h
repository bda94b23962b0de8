#pragma once

#include <string>

namespace veltra { namespace bench {

// Measures the voice front-end as a host uses it and prints the figures as
// figure lines (see figure_lines.h), the medians of `runs` runs each:
//
// - through the engine object (the Linux stand-in, Russian voice): from the
//   Speak call to the first audio bytes written to the host's site, for
//   each first-audio sentence ("object.first_audio.WORDS"), and a whole
//   Speak of the one-word message ("object.whole_speak");
// - through the engine wrapper: what the first Speak of a one-word message
//   after a change of the rate, the pitch or the language costs more than
//   the Speak after it with the same settings ("wrapper.rate_change", "wrapper.pitch_change",
//   "wrapper.language_switch").
//
// The front-end keeps its engine until the process ends, so this is a
// child process of its own.
int measureFrontEnd(const std::string& database, int runs);

} }
