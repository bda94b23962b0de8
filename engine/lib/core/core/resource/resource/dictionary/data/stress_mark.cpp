/*
 * Removes the single stress mark from an entry text and copies every other code point. It records
 * the mark's code-point position in the original text; callers subtract one from it to reach the
 * stressed letter.
 */
#include <core/resource/resource/dictionary/data/stress_mark.h>

#include <base/assert.h>
#include <base/log/log.h>

namespace tts { namespace engine { namespace dictionary {

void removeStressMark(const EntityLog& log, const String& text, String& unmarked, IndexPosition& markIndex)
{
    // A leading mark follows no letter, so the position minus one that callers compute would name
    // no letter.
    if (text.startsWith(kStressMark))
    {
        log.error() << "Stress word can't begins with stress symbol: '" << text << "'.";
        TTS_ASSERT(false && "Stress word can't begins with stress symbol.");
    }
    unmarked.clear();
    markIndex.reset();
    // i counts the code points of the marked text, mark included, so it is the mark's index in the
    // original text.
    std::size_t i = 0;
    for (String::CharIterator it = text.charBegin(); it != text.charEnd(); ++it, ++i)
    {
        if (*it != kStressMark)
        {
            unmarked += *it;
            continue;
        }
        // If execution continues past this assertion, the later mark's position replaces the
        // earlier one.
        if (markIndex.isSet())
        {
            log.error() << "Stress word has multiple stress symbols: '" << text << "'.";
            TTS_ASSERT(false && "Stress word has multiple stress symbols.");
        }
        markIndex.setPosition(i);
    }
}

} } }
