#pragma once

#include <base/type/index_position.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

namespace dictionary {

// A word pattern with an optional stress mark: "*о+сть" is the suffix
// pattern "ость" stressed on its first letter.
class StressCuttingWord
{
public:
    explicit StressCuttingWord(AllocatorBase& allocator);

    // Reads the pattern from its text. Besides the errors of the stress mark
    // and of the pattern, a mark right after a wildcard (it would stress no
    // letter of the pattern) is logged as an Error and fails an assertion.
    void extractWord(const EntityLog& log, const String& text);

    // The stressed letter of a word the pattern matches: the entry's stress
    // index counted from where the pattern's value lies in the word. False
    // when the pattern does not match, and for an entry written without a
    // mark, which has no stress to give.
    bool findStress(const String& word, IndexPosition& position) const;

    const CuttingWord& pattern() const { return m_pattern; }
    // Counted within the pattern's value; unset without a mark.
    const IndexPosition& stress() const { return m_stress; }

private:
    CuttingWord m_pattern;
    IndexPosition m_stress;
};

} } }
