#pragma once

#include <string>

namespace veltra {

class FragmentBuilder;

// Reads a message of the server, which is SSML (plain text comes as
// <speak>...</speak> with its "<", "&" and ">" escaped), into fragments:
// text to speak, <mark name="..."/> as bookmarks, <break> as silence
// ("time" in s or ms, else "strength", else a medium pause),
// <say-as interpret-as="characters"> to spell out, <sub alias="..."> as its
// alias. Other elements count only for their content; entities are decoded.
// A message that is not well-formed is spoken as its text with the markup
// left out.
void readSsml(const std::string& message, FragmentBuilder& fragments);

}
