// Spellings with their pronunciation ("что = што", "*ого = ово"): the
// entries and their patterns are read, then words are looked up.
#include "support/input_resource.h"

#include <core/resource/resource/dictionary/pronunciation_dictionary.h>

using namespace tts::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return veltra::fuzz::fuzzDictionary<PronunciationDictionary>(
        data, size, 1, {{"path", "fuzzed.txt"}}, [](const PronunciationDictionary& dictionary, const dictionary::WordList& words) {
            String text(veltra::fuzz::engineAllocator());
            IndexPosition stress;
            for (const String& word : words)
                dictionary.find(word, text, stress);
        });
}
