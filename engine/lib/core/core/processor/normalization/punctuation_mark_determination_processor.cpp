/*
 * Turns stop fragments and free-standing hyphens into punctuation-mark tokens. run walks position
 * and fragment tokens in list order and remembers the last position seen. Each stop character, or
 * a qualifying hyphen, goes to addMark, and the fragment is removed afterwards. addMark puts the
 * mark before the fragment and, when "SpeakPunc" is set, also its name from kSpokenNames. Each
 * name word and a closing full stop get a copy of the remembered position.
 */
#include <core/processor/normalization/punctuation_mark_determination_processor.h>

#include <base/enum.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/data/tools/token_walk.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

struct StopMark
{
    CodePoint character;
    PunctuationMarkCategory category;
};

// A character missing from this table gets PMC_UNDEFINED from stopCategoryOf.
const StopMark kStopMarks[] = {
    {U'.', PMC_DOT},   {U'?', PMC_QUESTION},  {U'!', PMC_EXCLAMATION},       {U':', PMC_COLON},
    {U';', PMC_SEMICOLON}, {U',', PMC_COMMA}, {U'(', PMC_LEFT_PARENTHESIS}, {U')', PMC_RIGHT_PARENTHESIS},
};

// The Russian names of the marks, read when punctuation is spoken.
struct SpokenName
{
    PunctuationMarkCategory category;
    // With at most three entries set, the fourth slot is always null, so the walk over words in
    // addMark always finds a terminating null.
    const char* words[4]; // at most three, the rest null
};

const SpokenName kSpokenNames[] = {
    {PMC_DOT, {"точка"}},
    {PMC_QUESTION, {"вопросительный", "знак"}},
    {PMC_EXCLAMATION, {"восклицательный", "знак"}},
    {PMC_ELLIPSIS, {"троеточие"}},
    {PMC_COLON, {"двоеточие"}},
    {PMC_SEMICOLON, {"точка", "с", "запятой"}},
    {PMC_COMMA, {"запятая"}},
    {PMC_DASH, {"тирэ"}},
    {PMC_LEFT_PARENTHESIS, {"левая", "скобка"}},
    {PMC_RIGHT_PARENTHESIS, {"правая", "скобка"}},
};

// A stop character outside the table (possible only in a list built from
// descriptions) is a mark of category "*".
PunctuationMarkCategory stopCategoryOf(CodePoint c)
{
    for (const StopMark& stop : kStopMarks)
        if (stop.character == c)
            return stop.category;
    return PMC_UNDEFINED;
}

const SpokenName* spokenNameOf(TtsLang lang, PunctuationMarkCategory category)
{
    // Only Russian has names. Any other language gets null, and addMark then warns instead of
    // adding words.
    if (lang != TL_RU)
        return nullptr;
    for (const SpokenName& name : kSpokenNames)
        if (name.category == category)
            return &name;
    return nullptr;
}

// The neighbours that decide whether a hyphen stands free.
const TokenMask kHyphenNeighbours{TT_WORD, TT_PUNCTUATION_MARK, TT_FRAGMENT};

bool isAbsentOrWhitespace(const TokenList::Ptr& token)
{
    return !token
        || (token->type() == TT_FRAGMENT
            && tokenCast<FragmentToken>(token)->getCategory() == SC_WHITESPACE);
}

// A hyphen counts as a dash only when its nearest word, mark or fragment on each side is missing
// or whitespace. "a - b" gives a dash, while "a-b" keeps the hyphen.
bool isDash(const TokenList& list, const TokenPtr<FragmentToken>& fragment)
{
    return fragment->getCategory() == SC_SPECIAL_SIGN && fragment->getValue() == "-"
        && isAbsentOrWhitespace(list.findL(kHyphenNeighbours, fragment, nullptr, nullptr))
        && isAbsentOrWhitespace(list.findR(kHyphenNeighbours, fragment, nullptr, nullptr));
}

}

PunctuationMarkDeterminationProcessor::PunctuationMarkDeterminationProcessor(AllocatorBase& allocator,
                                                                             ResourceManager&,
                                                                             const DataBranch& parameters,
                                                                             const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_speakPunc(parameters::flag(parameters, "SpeakPunc", false))
    , m_lang(parameters::language(parameters))
{
}

void PunctuationMarkDeterminationProcessor::run(TokenList& list)
{
    log().info() << "PunctuationMarkDeterminationProcessor begin";
    // The walk passes the position tokens too: the last one passed is the
    // nearest position before the fragment, without searching back for it.
    TokenPtr<PositionToken> position;
    forEachToken(list, TokenMask{TT_POSITION, TT_FRAGMENT}, [&](const TokenList::Ptr& token) {
        if (token->type() == TT_POSITION)
        {
            position = tokenCast<PositionToken>(token);
            return;
        }
        const TokenPtr<FragmentToken> fragment = tokenCast<FragmentToken>(token);
        if (fragment->getCategory() == SC_STOP)
        {
            const String& value = fragment->getValue();
            // Each character becomes its own mark: "?!" gives a question mark and then an
            // exclamation mark. Each is added before the fragment, so their order is kept.
            for (String::CharIterator it = value.charBegin(); it != value.charEnd(); ++it)
            {
                String mark(allocator());
                mark += *it;
                addMark(list, fragment, position, mark, stopCategoryOf(*it));
            }
            // The marks are already in place before the fragment, so the fragment itself can go.
            list.removeL<TokenBase>(fragment);
        }
        else if (isDash(list, fragment))
        {
            addMark(list, fragment, position, fragment->getValue(), PMC_DASH);
            list.removeL<TokenBase>(fragment);
        }
    });
    log().info() << "PunctuationMarkDeterminationProcessor end";
}

void PunctuationMarkDeterminationProcessor::addMark(TokenList& list, const TokenList::Ptr& fragment,
                                                    const TokenPtr<PositionToken>& position, const String& value,
                                                    PunctuationMarkCategory category) const
{
    // The mark is inserted first, so any name words land after it and before the fragment.
    list.addBefore(fragment, token::make<PunctuationMarkToken>(allocator(), value, category));
    if (!m_speakPunc)
        return;
    const SpokenName* name = spokenNameOf(m_lang, category);
    if (!name)
    {
        log().warning() << "There is no name for punctuation mark '" << enumeration::toString(category) << "'.";
        return;
    }
    const auto addAtPosition = [&](const TokenList::Ptr& token) {
        if (position)
            list.addBefore(fragment, token::make<PositionToken>(position->getValue()));
        list.addBefore(fragment, token);
    };
    // The walk stops at the first null; for PMC_SEMICOLON this adds "точка", "с" and "запятой",
    // then a "." mark.
    for (const char* const* word = name->words; *word; ++word)
        addAtPosition(token::make<WordToken>(allocator(), String(*word, allocator())));
    addAtPosition(token::make<PunctuationMarkToken>(allocator(), String(".", allocator()), PMC_DOT));
}

} }
