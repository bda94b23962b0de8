// Key-value pairs in XML: the document is parsed, then keys are looked up.
#include "support/input_resource.h"

#include <core/resource/resource/dictionary/key_value_dictionary.h>

using namespace tts::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The lambda looks up every word of the list it is given and drops each result, since only the
    // lookup is exercised.
    return veltra::fuzz::fuzzDictionary<KeyValueDictionary>(data, size, 1, {{"path", "fuzzed.xml"}},
                                                             [](const KeyValueDictionary& dictionary, const dictionary::WordList& words) {
                                                                 // One value string, made with the process-wide
                                                                 // engine allocator, is reused for every find.
                                                                 String value(veltra::fuzz::engineAllocator());
                                                                 for (const String& word : words)
                                                                     dictionary.find(word, value);
                                                             });
}
