/*
 * Builds a one-letter String in the given allocator, for messages about letters.
 */
#include <core/processor/phonetic/tools/letters.h>

namespace tts { namespace engine { namespace letters {

String toText(AllocatorBase& allocator, CodePoint letter)
{
    String text(allocator);
    text += letter;
    return text;
}

} } }
