/*
 * Checks a stress index read from a table against the word's letter count before storing it as a
 * position.
 */
#include <core/resource/resource/dictionary/stress/table_stress.h>

#include <base/log/log.h>
#include <base/string/string.h>

namespace tts { namespace engine { namespace dictionary {

bool toStressPosition(const EntityLog& log, const String& table, int stress, const String& word, IndexPosition& position)
{
    position.reset();
    // Letters are counted with `charCount`, not bytes. For a five-letter word only 0 to 4 are
    // accepted; 5 or -1 is rejected.
    if (stress < 0 || static_cast<std::size_t>(stress) >= word.charCount())
    {
        log.warning() << "Stress " << stress << " of '" << table << "' table is not a letter index of '" << word << "' word.";
        return false;
    }
    position.setPosition(static_cast<std::size_t>(stress));
    return true;
}

} } }
