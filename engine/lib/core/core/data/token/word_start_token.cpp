/*
 * Defines WordStartToken's two constructors: one copies the given text, and the one from a
 * description leaves the text empty.
 */
#include <core/data/token/word_start_token.h>

namespace tts { namespace engine {

WordStartToken::WordStartToken(AllocatorBase& allocator, const String& text) : m_value(text, allocator) {}

WordStartToken::WordStartToken(AllocatorBase& allocator, const DataBranch& fields) : m_value(allocator) {}

} }
