/*
 * Replaces one phonemic word token with word start, phoneme and word end tokens, counting the
 * undefined phonemes it skips.
 */
#include <core/processor/phonetic/tools/word_phonemes.h>

#include <core/data/token/phoneme_token.h>
#include <core/data/token/word_end_token.h>
#include <core/data/token/word_start_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

std::size_t replaceWordByPhonemes(AllocatorBase& allocator, TokenList& list, const TokenPtr<PhonemicWordToken>& word,
                                  const WordPhonemes& phonemes)
{
    std::size_t undefined = 0;
    // Each token goes in before the word, so the new tokens keep their order while the word
    // anchors them; the word is removed last.
    list.addBefore(word, token::make<WordStartToken>(allocator, word->getValue()));
    for (const Phoneme phoneme : phonemes)
    {
        if (phoneme == PH_UNDEFINED)
            ++undefined;
        else
            list.addBefore(word, token::make<PhonemeToken>(phoneme));
    }
    list.addBefore(word, token::make<WordEndToken>());
    list.removeR(word);
    return undefined;
}

} }
