#include <core/processor/linguistic/tools/russian_stress_heuristics.h>

#include <base/assert.h>
#include <base/log/log.h>
#include <base/string/string.h>
#include <core/processor/linguistic/tools/word_letters.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>

#include <string>
#include <vector>

namespace tts { namespace engine {

namespace {

// Adjectives in -ическ- are stressed on its и.
const char32_t* const kStressedIchesk = U"ическ";

// Suffixes stressed on the vowel right before them (маленький, революция),
// tried in this order; the first one the word contains decides.
const char32_t* const kPreStressedSuffixes[] = {U"еньк", U"тельн", U"ция"};

// Suffixes after which an inflectional ending moves the stress one vowel
// further left (радостью, мальчика), tried in this order.
const char32_t* const kEndingShiftingSuffixes[] = {U"ость", U"чик", U"щик"};

// Words ending in о are stressed on it.
const char32_t kFinalO = U'о';

}

RussianStressHeuristics::RussianStressHeuristics(const boost::shared_ptr<SimpleDictionary>& stressedSuffixDict,
                                                 const EntityLog& log)
    : m_stressedSuffixDict(stressedSuffixDict)
    , m_log(log)
{
}

IndexPosition RussianStressHeuristics::find(const String& word) const
{
    const WordLetters letters(TL_RU, word);
    const std::vector<std::size_t>& vowels = letters.vowels();
    TTS_ASSERT(vowels.size() >= 2);

    IndexPosition stress = findByStressedSuffix(word, letters);
    if (stress.isSet())
        return stress;
    stress = letters.find(kStressedIchesk);
    if (stress.isSet())
        return stress;
    for (const char32_t* suffix : kPreStressedSuffixes)
    {
        const IndexPosition start = letters.find(suffix);
        if (start.isSet())
            return findBeforeSuffix(word, letters, start.getPosition());
    }
    const std::size_t last = letters.length() - 1;
    if (letters.at(last) == kFinalO)
        return IndexPosition(last);

    // An ending with a vowel after the suffix (the suffix ends between the
    // penultimate and the last vowel) takes the stress a vowel further left.
    const std::size_t lastVowel = vowels[vowels.size() - 1];
    const std::size_t penultimateVowel = vowels[vowels.size() - 2];
    for (const char32_t* suffix : kEndingShiftingSuffixes)
    {
        const IndexPosition start = letters.findLast(suffix);
        if (!start.isSet())
            continue;
        const std::size_t suffixLast = start.getPosition() + std::char_traits<char32_t>::length(suffix) - 1;
        const std::size_t suffixEndFromLast = last - suffixLast;
        if (last - lastVowel < suffixEndFromLast && suffixEndFromLast <= last - penultimateVowel)
        {
            const IndexPosition before = letters.vowelBefore(penultimateVowel);
            return before.isSet() ? before : IndexPosition(lastVowel);
        }
        break;
    }
    return IndexPosition(penultimateVowel);
}

IndexPosition RussianStressHeuristics::findByStressedSuffix(const String& word, const WordLetters& letters) const
{
    if (!m_stressedSuffixDict)
        return IndexPosition();
    const std::size_t suffixStart = m_stressedSuffixDict->findSuffix(word);
    if (suffixStart >= letters.length())
        return IndexPosition();
    const IndexPosition stress = letters.vowelFrom(suffixStart);
    if (!stress.isSet())
        m_log.warning() << "Suffix of '" << word
                        << "' word was found in suffix dictionary, but it doesn't contain vowel.";
    return stress;
}

IndexPosition RussianStressHeuristics::findBeforeSuffix(const String& word, const WordLetters& letters,
                                                        std::size_t suffixStart) const
{
    IndexPosition stress = letters.vowelBefore(suffixStart);
    if (!stress.isSet())
        stress = letters.vowelFrom(suffixStart);
    if (!stress.isSet())
        m_log.warning() << "Failed to find stress for word '" << word << "' because it doesn't have vowels.";
    return stress;
}

} }
