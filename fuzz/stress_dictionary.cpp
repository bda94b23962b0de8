// User stress words and patterns ("за+мок", "*о+сть"): the entries and their
// stress marks are read, then words are looked up.
#include "support/input_resource.h"

#include <core/resource/resource/dictionary/stress/simple_stress_dictionary.h>

using namespace tts::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return veltra::fuzz::fuzzDictionary<SimpleStressDictionary>(
        data, size, 1, {{"path", "fuzzed.txt"}}, [](const SimpleStressDictionary& dictionary, const dictionary::WordList& words) {
            IndexPosition position;
            for (const String& word : words)
                dictionary.find(word, position);
        });
}
