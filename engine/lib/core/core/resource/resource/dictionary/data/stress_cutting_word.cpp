/*
 * Reads a pattern that carries a stress mark. The mark is stripped, the rest is parsed as a
 * CuttingWord, and the stress is stored as a letter index within the pattern's value. findStress
 * adds the start of the matched range to move that index into the word.
 */
#include <core/resource/resource/dictionary/data/stress_cutting_word.h>

#include <base/assert.h>
#include <base/log/log.h>
#include <core/resource/resource/dictionary/data/stress_mark.h>

namespace tts { namespace engine { namespace dictionary {

StressCuttingWord::StressCuttingWord(AllocatorBase& allocator)
    : m_pattern(allocator)
{
}

void StressCuttingWord::extractWord(const EntityLog& log, const String& text)
{
    String unmarked(text.allocator());
    IndexPosition markIndex;
    removeStressMark(log, text, unmarked, markIndex);
    m_pattern.extractWord(log, unmarked);
    // Reset so that re-reading text without a mark leaves no stress from before.
    m_stress.reset();
    if (!markIndex.isSet())
        return;

    const std::size_t mark = markIndex.getPosition();
    // The mark's index counts the marked text, mark included, so the stressed letter sits one code
    // point before it.
    if (*text.advanceChar(text.charBegin(), static_cast<long>(mark) - 1) == kWildcard)
    {
        log.error() << "Stress symbol doesn't follow a letter: '" << text << "'.";
        TTS_ASSERT(false && "Stress symbol doesn't follow a letter.");
    }
    // A leading wildcard shifts the text by one more. Example: in "*о+сть" the mark is at 2,
    // giving 2 - 2 = 0, the "о" of "ость"; "моло+ко" gives 4 - 1 = 3.
    m_stress.setPosition(mark - (text.startsWith(kWildcard) ? 2 : 1));
}

bool StressCuttingWord::findStress(const String& word, IndexPosition& position) const
{
    position.reset();
    MatchRange range;
    if (!m_stress.isSet() || !m_pattern.match(word, range))
        return false;
    // Example: "радость" matched by "*о+сть" has range begin 3 and stress 0, giving 3, its "о".
    position.setPosition(range.begin + m_stress.getPosition());
    return true;
}

} } }
