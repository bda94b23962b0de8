// A list of phrases (conjunctions, parenthetic words...): phrases are
// matched from and up to every word of a segment.
#include "support/input_resource.h"

#include <core/resource/resource/dictionary/phrase_dictionary.h>

using namespace tts::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return veltra::fuzz::fuzzDictionary<PhraseDictionary>(data, size, 1, {{"path", "fuzzed.txt"}},
                                                           [](const PhraseDictionary& dictionary, const dictionary::WordList& words) {
                                                               for (auto word = words.begin(); word != words.end(); ++word)
                                                                   dictionary.matchFrom(words, word) && dictionary.matchUpTo(words, word);
                                                               dictionary.matchUpTo(words, words.end());
                                                           });
}
