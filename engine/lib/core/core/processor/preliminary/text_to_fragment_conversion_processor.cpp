/*
 * Cuts each text token into runs of characters of one category and inserts a FragmentToken for
 * each run right after that text token, keeping their order, then removes all text tokens. The
 * language read from the parameters at construction decides which letters count as the target
 * language's. Each character's category comes from a table of rules where the first match wins.
 */
#include <core/processor/preliminary/text_to_fragment_conversion_processor.h>

#include <base/string/symbol_tools.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/text_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

// The classification of one character: the first matching rule wins, and a
// character no rule matches is a special sign.
struct CategoryRule
{
    bool (*matches)(TtsLang lang, CodePoint c);
    SymbolCategory category;
};

// Order matters: a character is tested as a letter of the target language before it is tested as a
// Latin letter. So when the target language's letters include Latin ones, they become
// SC_TARGET_LANG_LETTER and never SC_ENGLISH_LETTER.
const CategoryRule kCategoryRules[] = {
    {symbol::isLangLetter, SC_TARGET_LANG_LETTER},
    {[](TtsLang, CodePoint c) { return symbol::isWhitespace(c); }, SC_WHITESPACE},
    {[](TtsLang, CodePoint c) { return symbol::isStop(c); }, SC_STOP},
    {[](TtsLang, CodePoint c) { return symbol::isDigit(c); }, SC_NUMBER},
    {[](TtsLang, CodePoint c) { return symbol::isLangLetter(TL_EN, c); }, SC_ENGLISH_LETTER},
};

SymbolCategory categoryOf(TtsLang lang, CodePoint c)
{
    for (const CategoryRule& rule : kCategoryRules)
        if (rule.matches(lang, c))
            return rule.category;
    return SC_SPECIAL_SIGN;
}

}

TextToFragmentConversionProcessor::TextToFragmentConversionProcessor(AllocatorBase& allocator, ResourceManager&,
                                                                     const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_lang(parameters::language(parameters))
{
}

void TextToFragmentConversionProcessor::run(TokenList& list)
{
    log().info() << "TextToFragmentConversionProcessor begin";
    log().info() << "<input_text>: ";
    forEachToken<TextToken>(list, [&](const TokenPtr<TextToken>& text) {
        log().info() << text->getValue();
        // Each new fragment becomes the anchor, so the fragments follow the text token in reading
        // order rather than in reverse.
        TokenList::Ptr anchor = text;
        String buffer(allocator());
        SymbolCategory previous = SC_UNDEFINED;
        const auto emit = [&]() {
            anchor = list.addAfter(anchor, token::make<FragmentToken>(allocator(), buffer, previous));
            buffer.clear();
        };
        const String& value = text->getValue();
        for (String::CharIterator it = value.charBegin(); it != value.charEnd(); ++it)
        {
            const SymbolCategory category = categoryOf(m_lang, *it);
            // Every special sign is a fragment of its own.
            if (!buffer.isEmpty() && (category != previous || previous == SC_SPECIAL_SIGN))
                emit();
            // For "ab12!!" this yields the fragments "ab", "12", "!", "!": a change of category
            // closes a run, and a special sign always closes one.
            buffer += *it;
            previous = category;
        }
        // The last run has no following character to close it, so it is emitted here; an empty
        // text yields no fragment.
        if (!buffer.isEmpty())
            emit();
    });
    log().info() << "</input_text>";
    // The text tokens serve as anchors during the walk and are removed only once every one has
    // been expanded.
    list.removeAll<TextToken>();
    log().info() << "TextToFragmentConversionProcessor end";
}

} }
