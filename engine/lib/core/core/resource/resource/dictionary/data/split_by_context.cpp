/*
 * Splits a context-syntax line into left context text, entry word and right context text. Each
 * context text goes to Context::extractContext with its side, and the trimmed word goes back to
 * the caller. The left context is parsed first, and where it ends bounds the search for the right
 * one.
 */
#include <core/resource/resource/dictionary/data/split_by_context.h>

#include <base/assert.h>
#include <base/log/log.h>
#include <core/resource/resource/dictionary/data/context.h>

namespace tts { namespace engine { namespace dictionary {

namespace {

const CodePoint kOpening = '(';
const CodePoint kClosing = ')';

}

void splitByContext(AllocatorBase& allocator, const EntityLog& log, const String& line, String& word, Context& left, Context& right)
{
    // By default the whole line is the word and both contexts receive empty text, which makes them
    // empty.
    String::CharIterator wordBegin = line.charBegin();
    String::CharIterator wordEnd = line.charEnd();
    String text(allocator);

    if (line.startsWith(kOpening))
    {
        // The first ")" closes the left context, so a left context cannot itself contain ")".
        const String::CharIterator closing = line.find(kClosing);
        if (closing == line.charEnd())
        {
            log.error() << "Wrong format of left context: '" << line << "'.";
            TTS_ASSERT(false && "Wrong format of left context.");
        }
        line.subStr(line.advanceChar(line.charBegin(), 1), closing, text);
        wordBegin = line.advanceChar(closing, 1);
    }
    // Called even without parentheses, with empty text, so a reused context is reset to empty.
    left.extractContext(log, CP_LEFT, text);

    // The right context lies after the left one: in "(а)" the final ")"
    // closes the left context.
    text.clear();
    if (wordBegin != line.charEnd() && line.endsWith(kClosing))
    {
        // findRev finds the last "(", so the right context is the final parenthesised group. If
        // that "(" lies before the word, it belongs to the left context: in "(в) дом)" the only
        // "(" opens the left context, so the line is an error.
        const String::CharReverseIterator opening = line.findRev(kOpening);
        if (opening == line.charEndRev() || opening.base().byteOffset() < wordBegin.byteOffset())
        {
            log.error() << "Wrong format of right context: '" << line << "'.";
            TTS_ASSERT(false && "Wrong format of right context.");
        }
        // The word ends where the right context opens. The context text is what lies between that
        // "(" and the final ")".
        wordEnd = opening.base();
        line.subStr(line.advanceChar(wordEnd, 1), line.advanceChar(line.charEnd(), -1), text);
    }
    right.extractContext(log, CP_RIGHT, text);

    line.subStr(wordBegin, wordEnd, word);
    // Trimming drops the spaces between the word and the parentheses; "(в) (на)" leaves an empty
    // word, which is an error.
    word.trim();
    if (word.isEmpty())
    {
        log.error() << "Context word is empty: '" << line << "'.";
        TTS_ASSERT(false && "Context word is empty.");
    }
}

} } }
