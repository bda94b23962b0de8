/*
 * Replaces each English-letter fragment of Russian text with one word per letter named by
 * latin_letters::letterName, then drops the fragment. The position token to the fragment's left
 * stays in front of the first word, and each later letter gets a copy of it, so every word sits
 * behind a position of the run. In other languages the list passes through unchanged.
 */
#include <core/processor/normalization/unit_extraction/latin_word_extraction_processor.h>

#include <base/assert.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/normalization/unit_extraction/tools/latin_letters.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

LatinWordExtractionProcessor::LatinWordExtractionProcessor(AllocatorBase& allocator, ResourceManager&,
                                                           const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_lang(parameters::language(parameters))
{
}

void LatinWordExtractionProcessor::run(TokenList& list)
{
    log().info() << "LatinWordExtractionProcessor begin";
    if (m_lang == TL_RU)
    {
        // Reused across fragments to print one unrecognized code point in a warning.
        String letter(allocator());
        forEachToken<FragmentToken>(list, [&](const TokenPtr<FragmentToken>& fragment) {
            if (fragment->getCategory() != SC_ENGLISH_LETTER)
                return;
            const TokenPtr<PositionToken> posToken = list.findL<PositionToken>(fragment);
            TTS_ASSERT(posToken != NULL);
            const String& value = fragment->getValue();
            bool isAnyNamed = false;
            for (String::CharIterator it = value.charBegin(); it != value.charEnd();)
            {
                const CodePoint c = *it;
                if (const char* name = latin_letters::letterName(c))
                {
                    list.addBefore(fragment, token::make<WordToken>(allocator(), String(name, allocator())));
                    isAnyNamed = true;
                }
                else
                {
                    letter.clear();
                    letter += c;
                    log().warning() << "Unrecognizible latin symbol: '" << letter << "'.";
                }
                // A copy goes between letters only, none after the last: for "ab" the list becomes
                // position, эй, position, би.
                if (++it != value.charEnd())
                    list.addBefore(fragment, token::make<PositionToken>(posToken->getValue()));
            }
            list.removeR(fragment);
            // With no letter named, the run leaves no word, so its position goes too.
            if (!isAnyNamed)
                list.removeR(posToken);
        });
    }
    log().info() << "LatinWordExtractionProcessor end";
}

} }
