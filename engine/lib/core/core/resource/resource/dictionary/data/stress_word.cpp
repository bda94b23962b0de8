/*
 * Reads a whole word with an optional stress mark, keeping the word without the mark, its
 * code-point length, and the stress as the index of the letter before the mark.
 */
#include <core/resource/resource/dictionary/data/stress_word.h>

#include <core/resource/resource/dictionary/data/stress_mark.h>

namespace tts { namespace engine { namespace dictionary {

StressWord::StressWord(AllocatorBase& allocator)
    : m_word(allocator)
{
}

void StressWord::extractWord(const EntityLog& log, const String& text)
{
    IndexPosition markIndex;
    removeStressMark(log, text, m_word, markIndex);
    m_length = m_word.charCount();
    m_stress.reset();
    if (markIndex.isSet())
        m_stress.setPosition(markIndex.getPosition() - 1);
}

} } }
