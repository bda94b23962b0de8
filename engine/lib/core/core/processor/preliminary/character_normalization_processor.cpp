#include <core/processor/preliminary/character_normalization_processor.h>

#include <base/assert.h>
#include <base/string/symbol_tools.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

// Typographic characters and their plain forms; the category stays
// "SpecialSign".
struct CharacterReplacement
{
    CodePoint character;
    const char* value;
};

const CharacterReplacement kReplacements[] = {
    {0x2012, "-"},  {0x2013, "-"},  {0x2014, "-"},   // figure dash, en dash, em dash
    {0x2019, "'"},  {0x2018, "'"},                   // right and left single quotes
    {0x02BC, "'"},                                   // modifier letter apostrophe (Belarusian typing)
    {0x201C, "\""}, {0x201D, "\""},                  // left and right double quotes
};

// The numero sign is read as a word of the language; other languages keep
// the sign as it is.
constexpr CodePoint kNumeroSign = 0x2116;

struct NumeroWord
{
    TtsLang lang;
    const char* word;
};

const NumeroWord kNumeroWords[] = {
    {TL_RU, "номер"},
    {TL_BE, "нумар"},
};

const char* replacementOf(CodePoint c)
{
    for (const CharacterReplacement& replacement : kReplacements)
        if (replacement.character == c)
            return replacement.value;
    return nullptr;
}

const char* numeroWordOf(TtsLang lang)
{
    for (const NumeroWord& numero : kNumeroWords)
        if (numero.lang == lang)
            return numero.word;
    return nullptr;
}

}

CharacterNormalizationProcessor::CharacterNormalizationProcessor(AllocatorBase& allocator, ResourceManager&,
                                                                 const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_lang(parameters::language(parameters))
{
}

void CharacterNormalizationProcessor::run(TokenList& list)
{
    log().info() << "CharacterNormalizationProcessor begin";
    forEachToken<FragmentToken>(list, [&](const TokenPtr<FragmentToken>& fragment) {
        if (fragment->getCategory() != SC_SPECIAL_SIGN)
            return;
        // A special sign is always one character. (The message names the
        // fragment's text and its length in code points.)
        engineAssert(__FILE__, __PRETTY_FUNCTION__, __LINE__, fragment->getValue().charCount() == 1,
                     "frag->value().length() == 1");
        const CodePoint c = *fragment->getValue().charBegin();
        if (const char* value = replacementOf(c))
        {
            list.replace(fragment, token::make<FragmentToken>(allocator(), String(value, allocator()), SC_SPECIAL_SIGN));
        }
        else if (c == kNumeroSign)
        {
            if (const char* word = numeroWordOf(m_lang))
                list.replace(fragment,
                             token::make<FragmentToken>(allocator(), String(word, allocator()), SC_TARGET_LANG_LETTER));
        }
        else if (!symbol::isSpecialSign(c))
        {
            log().warning() << "Unknown character: " << c;
            list.removeR<TokenBase>(fragment);
        }
    });
    log().info() << "CharacterNormalizationProcessor end";
}

} }
