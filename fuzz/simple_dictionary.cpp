// A plain word list (the join lists, prepositions, suffixes...): its lines
// are read, then words and their suffixes are looked up.
#include "support/input_resource.h"

#include <core/resource/resource/dictionary/simple_dictionary.h>

using namespace tts::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return veltra::fuzz::fuzzDictionary<SimpleDictionary>(data, size, 1, {{"path", "fuzzed.txt"}},
                                                           [](const SimpleDictionary& dictionary, const dictionary::WordList& words) {
                                                               for (const String& word : words)
                                                                   dictionary.contains(word) && dictionary.findSuffix(word);
                                                           });
}
