#pragma once

#include <base/tts_lang.h>
#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token_list.h>
#include <core/processor/phonetic/tools/word_phonemes.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>

namespace tts { namespace engine {

class DataBranch;
class PhonemicWordRun;
class PhonemicWordToken;
class ResourceManager;
class SimpleDictionary;
struct RussianLetter;

// Turns the phonemic words of every Russian accent group into phonemes: each
// word becomes a WordStartToken, its PhonemeTokens and a WordEndToken. A
// letter's neighbours may lie in the previous or next word of its group, and
// only the vowel at the stress of the group's primary word is stressed.
//
// Parameters: "TtsLang" (optional, "ru"); "NotFullQualityODict", words whose
// own stressed о is reduced when they are not the group's primary word;
// "ForbidOtoADictDb", words whose unstressed о stays o. The pipeline also
// gives "Prepositions", which no rule consults and which is not fetched.
class LetterToPhonemeConversionRuProcessor : public ProcessorBase
{
public:
    static constexpr ProcessorType kType = PT_LETTER_TO_PHONEME_CONVERSION_RU;

    LetterToPhonemeConversionRuProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                         const DataBranch& parameters, const char* name);

    void run(TokenList& list) override;

private:
    // Where a vowel stands relative to the group's main stress.
    enum VowelStressType
    {
        VST_UNDEFINED = 0,
        VST_STRESSED = 1,
        VST_BEFORE_STRESS = 2,
        VST_AFTER_STRESS = 3
    };

    // One accent group being converted.
    struct Group
    {
        TokenList& list;
        TokenPtr<AccentGroupStartToken> start;
        TokenPtr<AccentGroupEndToken> end;
        const PhonemicWordRun& words;
    };

    void convertGroup(TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                      const TokenPtr<AccentGroupEndToken>& end) const;
    // The word with і and ў written as the Russian и and у.
    TokenPtr<PhonemicWordToken> withRussianLetters(const PhonemicWordToken& word) const;

    void convertLetter(const Group& group, const RussianLetter& letter, WordPhonemes& out) const;
    void convertVowel(const Group& group, const RussianLetter& letter, WordPhonemes& out) const;
    VowelStressType vowelStressType(const Group& group, const RussianLetter& letter) const;
    // The type of a vowel of a secondary word, before or after the primary word.
    VowelStressType towardsPrimary(const PhonemicWordToken& primary, VowelStressType type) const;
    // The phoneme of a base vowel (а и о у ы э) of the letter's word.
    Phoneme vowelChoice(const Group& group, const RussianLetter& letter, CodePoint base, VowelStressType type) const;
    bool keepsFullQualityO(const PhonemicWordToken& word, std::size_t index) const;

    // The group's words as text, with "+" after the stressed letter of the
    // primary word when `markStress`.
    String groupText(const Group& group, bool markStress) const;

    boost::shared_ptr<SimpleDictionary> m_notFullQualityODict;
    boost::shared_ptr<SimpleDictionary> m_forbidOtoADict;
    TtsLang m_language;
};

using LetterToPhonemeConversionRuProcessorRunTime = ProcessorRunTimeOf<LetterToPhonemeConversionRuProcessor>;

} }
