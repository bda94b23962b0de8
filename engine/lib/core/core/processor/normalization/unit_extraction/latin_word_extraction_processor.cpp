#include <core/processor/normalization/unit_extraction/latin_word_extraction_processor.h>

#include <base/assert.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/tools/parameters.h>

#include <iterator>

namespace tts { namespace engine {

namespace {

// The Russian names of the English letters a to z, for both cases.
const char* const kLetterNames[] = {
    "эй", "би", "си", "ди", "и",  "эф", "джи", "эйч", "ай", "джей", "кей", "эл",      "эм",
    "эн", "оу", "пи", "кью", "ар", "эс", "ти", "ю",   "ви", "дабэлъю", "экс", "вай", "зэд",
};

const char* findInAlphabet(CodePoint letter, CodePoint first)
{
    return letter >= first && letter - first < std::size(kLetterNames) ? kLetterNames[letter - first] : nullptr;
}

// The lower-case letters are tried first, then the upper-case ones.
const char* letterName(CodePoint letter)
{
    const char* name = findInAlphabet(letter, 'a');
    return name ? name : findInAlphabet(letter, 'A');
}

}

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
                if (const char* name = letterName(c))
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
                if (++it != value.charEnd())
                    list.addBefore(fragment, token::make<PositionToken>(posToken->getValue()));
            }
            list.removeR(fragment);
            if (!isAnyNamed)
                list.removeR(posToken);
        });
    }
    log().info() << "LatinWordExtractionProcessor end";
}

} }
