#pragma once

#include <base/type/index_position.h>

namespace tts { namespace engine {

class EntityLog;
class String;

namespace dictionary {

// Turns the `Stress` a table row gives `word` into its position. A value
// that is not the index of a letter of the word is a data error of the
// table: it is logged as a Warning and the word counts as not found, so
// that the caller's rules decide its stress.
bool toStressPosition(const EntityLog& log, const String& table, int stress, const String& word, IndexPosition& position);

} } }
