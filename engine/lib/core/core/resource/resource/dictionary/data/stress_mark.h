#pragma once

#include <base/string/string.h>
#include <base/type/index_position.h>

namespace tts { namespace engine {

class EntityLog;

namespace dictionary {

// The stress mark of dictionary texts, written directly after the stressed
// letter: "моло+ко".
const CodePoint kStressMark = '+';

// Splits an entry text into the text without its stress mark and the index
// of the mark in code points (unset when there is none). A mark at the first
// position or a second mark is logged as an Error and fails an assertion.
void removeStressMark(const EntityLog& log, const String& text, String& unmarked, IndexPosition& markIndex);

} } }
