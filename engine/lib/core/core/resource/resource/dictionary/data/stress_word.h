#pragma once

#include <base/string/string.h>
#include <base/type/index_position.h>

#include <cstddef>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

namespace dictionary {

// A whole word with an optional stress mark written after the stressed
// letter: "моло+ко" is "молоко" stressed at index 3.
class StressWord
{
public:
    explicit StressWord(AllocatorBase& allocator);

    // Reads the word from its text; stress mark errors are logged as Errors
    // and fail an assertion.
    void extractWord(const EntityLog& log, const String& text);

    // The word without the mark.
    const String& word() const { return m_word; }
    std::size_t length() const { return m_length; }
    // Unset when the text has no mark.
    const IndexPosition& stress() const { return m_stress; }

private:
    String m_word;
    std::size_t m_length = 0;
    IndexPosition m_stress;
};

} } }
