// The three ё dictionaries (words, words between neighbours, words that keep
// their е between neighbours), one piece of the input each, then every word
// of a segment is looked up.
#include "support/input_resource.h"

#include <core/resource/resource/dictionary/yo_dictionary.h>

using namespace tts::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return veltra::fuzz::fuzzDictionary<YoDictionary>(
        data, size, 3,
        {{"baseTable", "YoWord"}, {"userDict", "user.txt"}, {"userContextDict", "context.txt"}, {"userNotYoDict", "not_yo.txt"}},
        [](const YoDictionary& dictionary, const dictionary::WordList& words) {
            String replaced(veltra::fuzz::engineAllocator());
            for (auto word = words.begin(); word != words.end(); ++word)
                dictionary.find(words, word, replaced);
        });
}
