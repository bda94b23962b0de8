#pragma once

#include <base/tts_lang.h>
#include <core/data/token/phrase_end_token.h>
#include <core/data/token/phrase_start_token.h>
#include <core/data/token_list.h>
#include <core/processor/phonetic/tools/word_phonemes.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

namespace tts { namespace engine {

class DataBranch;
class PhonemicWordRun;
class ResourceManager;
struct BelarusianLetter;

// Turns the phonemic words of every Belarusian phrase into phonemes: each
// word becomes a WordStartToken, its PhonemeTokens and a WordEndToken. The
// spelling is close to the sound, so every letter is read from a table by
// itself, the letter before it in its word and a short look-ahead that may
// reach the next word of the phrase. Only the stressed vowel of a group's
// primary word is stressed; о and ё are always read at full quality.
//
// Parameter: "TtsLang" (optional, "ru"; the Belarusian pipeline gives "be"),
// the language of the letter classes.
class LetterToPhonemeConversionBeProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_LETTER_TO_PHONEME_CONVERSION_BE;

    LetterToPhonemeConversionBeProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                         const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    void convertPhrase(TokenList& list, const TokenPtr<PhraseStartToken>& start,
                       const TokenPtr<PhraseEndToken>& end) const;
    void convertLetter(const PhonemicWordRun& words, const BelarusianLetter& letter, WordPhonemes& out) const;
    void convertVowel(const PhonemicWordRun& words, const BelarusianLetter& letter, WordPhonemes& out) const;

    TtsLang m_language;
};

using LetterToPhonemeConversionBeProcessorRunTime = ProcessorRunTimeOf<LetterToPhonemeConversionBeProcessor>;

} }
