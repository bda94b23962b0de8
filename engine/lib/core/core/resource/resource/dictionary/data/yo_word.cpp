/*
 * Builds a yo pattern twice from one text. Read with "е" in place of "ё", it matches words as they
 * are usually typed. Read as written, its value supplies the "ё" form. getReplacedWord writes that
 * written value over the range the typed pattern matched.
 */
#include <core/resource/resource/dictionary/data/yo_word.h>

#include <base/assert.h>
#include <base/log/log.h>

namespace tts { namespace engine { namespace dictionary {

YoWord::YoWord(AllocatorBase& allocator)
    : m_pattern(allocator)
    , m_yoForm(allocator)
{
}

void YoWord::extractWord(const EntityLog& log, const String& text)
{
    String typed(text.allocator());
    std::size_t yoCount = 0;
    for (String::CharIterator it = text.charBegin(); it != text.charEnd(); ++it)
    {
        // One pass both counts the "ё" letters and builds the typed text.
        const bool isYo = *it == kYoLetter;
        yoCount += isYo ? 1 : 0;
        typed += isYo ? kYeLetter : *it;
    }
    if (yoCount == 0)
    {
        log.error() << "Yo word doesn't contain YO letter: " << text << "'.";
        TTS_ASSERT(false && "Yo word doesn't contain YO letter.");
    }
    if (yoCount > 1)
    {
        log.error() << "Yo word contains more than one YO letter: " << text << "'.";
        TTS_ASSERT(false && "Yo word contains more than one YO letter.");
    }

    // Both readings come from the same text apart from the one letter, so they share kind and
    // length. Example: "*ёнок" typed as "*енок" matches "котенок" at [3, 7), and "ёнок" fills that
    // range.
    m_pattern.extractWord(log, typed);
    CuttingWord written(text.allocator());
    written.extractWord(log, text);
    m_yoForm = written.value();
}

bool YoWord::getReplacedWord(const String& word, String& replacedWord) const
{
    MatchRange range;
    if (!m_pattern.match(word, range))
        return false;
    // The matched letters, not an earlier occurrence of the same letters: a
    // suffix pattern changes the end of the word only.
    replacedWord = word;
    // Rewrites only the matched range of a copy of the word; the caller's word is left unchanged.
    replaceRange(replacedWord, range, m_yoForm);
    return true;
}

} } }
