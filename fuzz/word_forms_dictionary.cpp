// The word-forms XML: the document is parsed, then words are inflected to
// the forms a number's words take.
#include "support/input_resource.h"

#include <core/data/data/word_form.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>

using namespace tts::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The whole input is one blob, so every read the dictionary makes for its "path" leaf gets the
    // same bytes; fuzzDictionary returns 0 whether or not the engine accepts them.
    return veltra::fuzz::fuzzDictionary<WordFormsDictionary>(
        data, size, 1, {{"path", "fuzzed.xml"}}, [](const WordFormsDictionary& dictionary, const dictionary::WordList& words) {
            AllocatorBase& allocator = veltra::fuzz::engineAllocator();
            // Every input word is inflected to both target forms, so each word costs two findForm
            // calls; `inflected` is reused across calls and their results go unchecked, since only
            // the lookup itself runs.
            const WordForm targets[] = {WordForm(allocator, String("part_of_speech=numeral,numeral_category=cardinal,case=genitive", allocator)),
                                        WordForm(allocator, String("part_of_speech=numeral,gender=feminine,case=dative", allocator))};
            String inflected(allocator);
            for (const String& word : words)
                for (const WordForm& target : targets)
                    dictionary.findForm(word, target, inflected);
        });
}
