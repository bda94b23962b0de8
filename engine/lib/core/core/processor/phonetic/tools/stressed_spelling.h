#pragma once

#include <base/string/string.h>
#include <base/tts_lang.h>
#include <base/type/index_position.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tts { namespace engine {

class AllocatorBase;

// The letters of a word with the index of its stressed letter, rewritten
// piece by piece so that the stress stays on the same vowel while letters
// are added or removed.
class StressedSpelling
{
public:
    StressedSpelling(const String& text, const IndexPosition& stress);

    const std::u32string& letters() const { return m_letters; }
    const IndexPosition& stress() const { return m_stress; }
    bool endsWith(std::u32string_view ending) const;
    String text(AllocatorBase& allocator) const;

    // Puts `piece` in the place of the `length` letters at `position`. A
    // stress after the replaced letters moves with them; a stress inside
    // them goes to the nearest vowel of the new word, looking right when
    // letters were removed and left when letters were added, and is unset
    // when it runs past the word's end.
    void replace(std::size_t position, std::size_t length, std::u32string_view piece, TtsLang language);

private:
    std::u32string m_letters;
    IndexPosition m_stress;
};

} }
