#pragma once

#include <base/string/string.h>

namespace tts { namespace engine {

class AllocatorBase;
class EntityLog;

namespace dictionary {

class Context;

// Parses a dictionary line in the context syntax "(в, на) дом (по *)": an
// optional left context in parentheses at the start, the entry word, and an
// optional right context in parentheses at the end. `word` gets the entry
// word, trimmed. Malformed parentheses and an empty word are logged as
// Errors and fail an assertion.
void splitByContext(AllocatorBase& allocator, const EntityLog& log, const String& line, String& word, Context& left, Context& right);

} } }
