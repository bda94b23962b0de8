/*
 * Holds a word's code points and stress index, and rewrites the letters through replace, which
 * moves the stress along with the edited letters.
 */
#include <core/processor/phonetic/tools/stressed_spelling.h>

#include <base/string/symbol_tools.h>

#include <algorithm>

namespace tts { namespace engine {

StressedSpelling::StressedSpelling(const String& text, const IndexPosition& stress)
    : m_letters(text.toCodePoints())
    , m_stress(stress)
{
}

bool StressedSpelling::endsWith(std::u32string_view ending) const
{
    return m_letters.size() >= ending.size() &&
           std::u32string_view(m_letters).substr(m_letters.size() - ending.size()) == ending;
}

String StressedSpelling::text(AllocatorBase& allocator) const
{
    String text(allocator);
    for (const CodePoint letter : m_letters)
        text += letter;
    return text;
}

void StressedSpelling::replace(std::size_t position, std::size_t length, std::u32string_view piece, TtsLang language)
{
    m_letters.replace(position, length, piece);
    // A stress that is unset, or that lies before the replaced letters, keeps its index.
    if (!m_stress.isSet() || m_stress.getPosition() < position)
        return;

    const long delta = static_cast<long>(piece.size()) - static_cast<long>(length);
    const long size = static_cast<long>(m_letters.size());
    const long stress = static_cast<long>(m_stress.getPosition());
    // Example: with 8 letters and the stress at 5, replacing 2 letters at 1 by 3 letters gives
    // delta 1, so the stress moves to 6.
    if (m_stress.getPosition() >= position + length)
    {
        m_stress.setPosition(static_cast<std::size_t>(stress + delta));
        return;
    }
    // Inside the piece. Removing letters before the stress could move it in
    // front of the word; it never goes below the first letter.
    long at = std::max(0L, std::min(stress + delta, size - 1));
    // Walks from the clamped spot toward a vowel, rightwards when letters were removed or the
    // length kept, leftwards when added; index 0 ends the walk without a vowel check.
    while (at > 0 && at < size && !symbol::isVowel(language, m_letters[static_cast<std::size_t>(at)]))
        at += delta <= 0 ? 1 : -1;
    if (at >= size)
        m_stress.reset();
    else
        m_stress.setPosition(static_cast<std::size_t>(at));
}

} }
