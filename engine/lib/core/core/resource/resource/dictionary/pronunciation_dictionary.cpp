/*
 * Loads pronunciation pairs into PatternEntries and applies the first pair that matches. For each
 * line, the loader splits at "=", trims both sides, and parses the left side as a pattern and the
 * right side as a stressed replacement, returning the pattern for the index. find matches that
 * pattern again to get the letter range and splices the replacement into a copy of the word.
 */
#include <core/resource/resource/dictionary/pronunciation_dictionary.h>

#include <base/assert.h>
#include <core/tools/parameters.h>

#include <vector>

namespace tts { namespace engine {

namespace {

const CodePoint kPairSeparator = '=';

}

PronunciationDictionary::PronunciationDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                                 FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_entries(allocator)
{
    m_entries.load(fileSystem, parameters::text(parameters, "path"), [this](const String& line, Entry& entry) -> const dictionary::CuttingWord& {
        std::vector<String> pieces;
        line.split(kPairSeparator, pieces);
        // A line with no "=" or with more than one gives a piece count other than 2 and is logged.
        if (pieces.size() != 2)
        {
            log().error() << "Dict. word pair has wrong format: '" << line << "'.";
            TTS_ASSERT(false && "Dict. word pair has wrong format.");
        }
        pieces[0].trim();
        pieces[1].trim();
        entry.pattern.extractWord(log(), pieces[0]);
        entry.replacement.extractWord(log(), pieces[1]);
        // The reference points into the entry itself, which stays in place in the deque of
        // PatternEntries.
        return entry.pattern;
    });
}

bool PronunciationDictionary::find(const String& word, String& text, IndexPosition& stress) const
{
    text.clear();
    stress.reset();
    const Entry* entry = m_entries.findFirst(word);
    if (!entry)
        return false;

    dictionary::MatchRange range;
    // The index only identifies which entry matched, so the range of matched letters is computed
    // again here.
    entry->pattern.match(word, range);
    text = word;
    dictionary::replaceRange(text, range, entry->replacement.word());
    if (entry->replacement.stress().isSet())
        stress.setPosition(range.begin + entry->replacement.stress().getPosition());
    return true;
}

} }
