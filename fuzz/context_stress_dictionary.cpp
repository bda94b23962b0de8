// Stress entries between given neighbours ("(на) замо+к"): the entries and
// their contexts are read, then every word of a segment is looked up.
#include "support/input_resource.h"

#include <core/resource/resource/dictionary/stress/context_stress_dictionary.h>

using namespace tts::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return veltra::fuzz::fuzzDictionary<ContextStressDictionary>(
        data, size, 1, {{"path", "fuzzed.txt"}}, [](const ContextStressDictionary& dictionary, const dictionary::WordList& words) {
            IndexPosition position;
            for (auto word = words.begin(); word != words.end(); ++word)
                dictionary.find(words, word, position);
        });
}
