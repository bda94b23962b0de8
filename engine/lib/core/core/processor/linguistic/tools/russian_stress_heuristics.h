#pragma once

#include <base/type/index_position.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>

namespace tts { namespace engine {

class EntityLog;
class SimpleDictionary;
class String;
class WordLetters;

// Guesses the stress of a Russian word that no stress dictionary knows from
// its suffixes: the stressed-suffix dictionary first, then the built-in
// rules for the suffixes whose stress is regular. Its warnings go to the log
// of the processor that uses it.
class RussianStressHeuristics
{
public:
    // Without a stressed-suffix dictionary only the built-in rules apply.
    RussianStressHeuristics(const boost::shared_ptr<SimpleDictionary>& stressedSuffixDict, const EntityLog& log);

    // The stress of a word with at least two vowels; unset when no rule
    // gives one.
    IndexPosition find(const String& word) const;

private:
    IndexPosition findByStressedSuffix(const String& word, const WordLetters& letters) const;
    IndexPosition findBeforeSuffix(const String& word, const WordLetters& letters, std::size_t suffixStart) const;

    boost::shared_ptr<SimpleDictionary> m_stressedSuffixDict;
    const EntityLog& m_log;
};

} }
