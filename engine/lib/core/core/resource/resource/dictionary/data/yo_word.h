#pragma once

#include <core/resource/resource/dictionary/data/cutting_word.h>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

namespace dictionary {

// The letters of the yo dictionaries: "ё" and the "е" it is usually typed as.
const CodePoint kYoLetter = 0x0451;
const CodePoint kYeLetter = 0x0435;

// A word pattern written with the letter "ё" exactly once, such as "*ёнок".
// It matches words typed with "е" in that place ("котенок") and supplies
// the "ё" ("котёнок").
class YoWord
{
public:
    explicit YoWord(AllocatorBase& allocator);

    // Reads the pattern from its text. A text without "ё" or with more than
    // one, and the pattern errors, are logged as Errors and fail an assertion.
    void extractWord(const EntityLog& log, const String& text);

    // The word with the letters the pattern matched written in their yo
    // form; false when the pattern does not match.
    bool getReplacedWord(const String& word, String& replacedWord) const;

    // The pattern as typed, with "е" in place of "ё".
    const CuttingWord& pattern() const { return m_pattern; }
    // The pattern's value as written, with "ё".
    const String& yoForm() const { return m_yoForm; }

private:
    CuttingWord m_pattern;
    String m_yoForm;
};

} } }
