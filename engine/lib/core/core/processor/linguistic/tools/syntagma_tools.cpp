/*
 * Decides the pause that ends a syntagma from the nearest word or punctuation mark after it in its
 * phrase. It maps that pause to an intonation contour, frames syntagmas with bracket tokens around
 * whole accent groups, and removes the outer brackets of a divided syntagma. Pauses and contours
 * come from small tables searched in order, where the first matching entry wins.
 * findIntonationType chooses between three cases: nothing follows, a word follows, or a mark
 * follows.
 */
#include <core/processor/linguistic/tools/syntagma_tools.h>

#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/phrase_end_token.h>
#include <core/data/token/phrase_start_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/linguistic/tools/linguistics_tools_log.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/phrase_dictionary.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/tools/parameters.h>

#include <algorithm>
#include <iterator>

namespace tts { namespace engine {

namespace {

// The pause before a punctuation mark whose pause depends on nothing else.
struct MarkPause
{
    PunctuationMarkCategory category;
    PauseType pause;
};

// This table is consulted only for categories other than question, exclamation and comma, which
// markPause handles first. Any category missing from it gives PAUSE_UNDEFINED.
const MarkPause kMarkPauses[] = {
    {PMC_UNDEFINED, PAUSE_COMMA_DOT},
    {PMC_DOT, PAUSE_DOT},
    {PMC_ELLIPSIS, PAUSE_COMMA_DOT},
    {PMC_COLON, PAUSE_COLON},
    {PMC_SEMICOLON, PAUSE_SEMICOLON},
    {PMC_DASH, PAUSE_DASH},
    {PMC_LEFT_PARENTHESIS, PAUSE_SEMICOLON},
    {PMC_RIGHT_PARENTHESIS, PAUSE_SEMICOLON},
};

// Pairs a pause with its contour, for getContourType's lookup.
struct PauseContour
{
    PauseType pause;
    ContourType contour;
};

// Pauses not listed ("*", "(w)", "(ag)") have no contour.
const PauseContour kPauseContours[] = {
    {PAUSE_DOT_DOT, CT_2},
    {PAUSE_DOT, CT_2},
    {PAUSE_DASH_DOT, CT_2},
    {PAUSE_COLON, CT_2},
    {PAUSE_SEMICOLON, CT_2},
    {PAUSE_QUESTION_DOT, CT_2},
    {PAUSE_EXCLAMATION, CT_2},
    {PAUSE_EXCLAMATION_DOT, CT_2},
    {PAUSE_COMMA, CT_3},
    {PAUSE_DASH_COMMA, CT_3},
    {PAUSE_DASH, CT_3},
    {PAUSE_QUESTION, CT_3},
    {PAUSE_COMMA_DOT, CT_4},
    {PAUSE_COMMA_COMMA, CT_4},
    {PAUSE_EQUAL, CT_4},
    {PAUSE_COMMA_DASH_COMMA, CT_4},
};

// Words that, right after a comma, open a contrast: the pause before the
// comma is then "(,,)".
const char* const kContrastWords[] = {"а", "но", "ни"};

// Last words of a syntagma cut inside a run of words that keep the voice
// up ("(-,)"), as a conjunction does.
const char* const kSuspendingWords[] = {"достаточно", "с"};

// This is an exact comparison of the value against each listed word. N comes from the array's
// size, so the tables need no separate count.
template <std::size_t N>
bool isOneOf(const String& value, const char* const (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words), [&](const char* word) { return value == word; });
}

dictionary::WordList wordValues(TokenList& list, const TokenPtr<WordToken>& first, const TokenPtr<WordToken>& last)
{
    dictionary::WordList words;
    // The walk is bounded by the tokens next to first and last, so the collected values are the
    // syntagma's words in list order.
    forEachToken<WordToken>(
        list, [&](const TokenPtr<WordToken>& word) { words.push_back(word->getValue()); },
        list.findL<TokenBase>(first), list.findR<TokenBase>(last));
    return words;
}

// The pause before a question mark: a question that starts with a question
// word (after any prepositions) is a special question.
PauseType questionPause(const dictionary::WordList& words, const IntonationDictionaries& dictionaries)
{
    // Leading prepositions are skipped. For example, with the words "о", "чём", "ты" and "о" in
    // the prepositions dictionary, matching starts at "чём". If every word is a preposition, the
    // pause is PAUSE_QUESTION.
    const auto questionWord = std::find_if(words.begin(), words.end(),
                                           [&](const String& word) { return !dictionaries.prepositions->contains(word); });
    return questionWord != words.end() && dictionaries.specialQuestions->matchFrom(words, questionWord)
               ? PAUSE_QUESTION_DOT
               : PAUSE_QUESTION;
}

// The pause before a comma, told by the word or mark after it.
PauseType commaPause(const TokenList& list, const TokenPtr<PunctuationMarkToken>& comma, const TokenList::Ptr& phraseEnd)
{
    // Only words and marks count, and the search stops at the phrase end. No following word, or a
    // mark right after the comma, gives PAUSE_EQUAL.
    const TokenList::Ptr after = list.findR(TokenMask{TT_WORD, TT_PUNCTUATION_MARK}, comma, TokenList::Ptr(), phraseEnd);
    return after && after->type() == TT_WORD && isOneOf(tokenCast<WordToken>(after)->getValue(), kContrastWords)
               ? PAUSE_COMMA_COMMA
               : PAUSE_EQUAL;
}

PauseType markPause(const TokenList& list, const TokenPtr<PunctuationMarkToken>& mark, const TokenList::Ptr& phraseEnd,
                    bool isOneWord, const dictionary::WordList& words, const IntonationDictionaries& dictionaries)
{
    // These three categories depend on context; every other category is a plain table lookup.
    switch (mark->getCategory())
    {
    case PMC_QUESTION:
        return questionPause(words, dictionaries);
    case PMC_EXCLAMATION:
        // isOneWord is true when the syntagma's first and last words are the same token.
        return isOneWord ? PAUSE_EXCLAMATION : PAUSE_EXCLAMATION_DOT;
    case PMC_COMMA:
        return commaPause(list, mark, phraseEnd);
    default:
        break;
    }
    const auto entry = std::find_if(std::begin(kMarkPauses), std::end(kMarkPauses),
                                    [&](const MarkPause& e) { return e.category == mark->getCategory(); });
    return entry != std::end(kMarkPauses) ? entry->pause : PAUSE_UNDEFINED;
}

// The pause of a syntagma that ends where another word follows.
PauseType pauseBeforeWord(const dictionary::WordList& words, const TokenPtr<WordToken>& last,
                          const IntonationDictionaries& dictionaries)
{
    // PAUSE_DASH_COMMA applies when the last word is in kSuspendingWords, or when the conjunctions
    // dictionary matches up to the end of the word list. Otherwise the pause is PAUSE_COMMA_DOT.
    return isOneOf(last->getValue(), kSuspendingWords) || dictionaries.conjunctions->matchUpTo(words, words.end())
               ? PAUSE_DASH_COMMA
               : PAUSE_COMMA_DOT;
}

}

IntonationDictionaries::IntonationDictionaries(const ResourceManager& resources, const DataBranch& parameters)
    : specialQuestions(parameters::resource<PhraseDictionary>(resources, parameters, "SyntagmaSpecialQuestionsDict"))
    , conjunctions(parameters::resource<PhraseDictionary>(resources, parameters, "SyntagmaConjunctionsDict"))
    , prepositions(parameters::resource<SimpleDictionary>(resources, parameters, "SyntagmaPrepositionsDict"))
{
}

PauseType SyntagmaTools::findIntonationType(TokenList& list, const TokenPtr<WordToken>& first,
                                            const TokenPtr<WordToken>& last, const IntonationDictionaries& dictionaries)
{
    if (!first || !last)
    {
        linguisticsToolsLog(list).warning() << "Can't find intonation type for syntagmas without words.";
        return PAUSE_UNDEFINED;
    }
    const TokenPtr<PhraseEndToken> phraseEnd = list.findR<PhraseEndToken>(last);
    // Both a phrase start to the left of first and a phrase end to the right of last are required.
    // phraseEnd is also the bound for every later search.
    if (!list.findL<PhraseStartToken>(first) || !phraseEnd)
    {
        linguisticsToolsLog(list).warning()
            << "Can't find intonation type for syntagmas which is not framed by Phrase tokens.";
        return PAUSE_UNDEFINED;
    }
    // The words are collected before branching, although only the question and word-follows cases
    // use them.
    const dictionary::WordList words = wordValues(list, first, last);
    // Accent group, position and other tokens are skipped. Only the next word or punctuation mark
    // before phraseEnd decides the pause.
    const TokenList::Ptr next = list.findR(TokenMask{TT_WORD, TT_PUNCTUATION_MARK}, last, TokenList::Ptr(), phraseEnd);
    // When nothing follows in the phrase, the syntagma ends it, so the pause is PAUSE_DOT_DOT.
    if (!next)
        return PAUSE_DOT_DOT;
    if (next->type() == TT_WORD)
        return pauseBeforeWord(words, last, dictionaries);
    return markPause(list, tokenCast<PunctuationMarkToken>(next), phraseEnd, first == last, words, dictionaries);
}

ContourType SyntagmaTools::getContourType(PauseType pause)
{
    // This is a linear lookup; a pause missing from kPauseContours gives CT_UNDEFINED.
    const auto entry = std::find_if(std::begin(kPauseContours), std::end(kPauseContours),
                                    [&](const PauseContour& e) { return e.pause == pause; });
    return entry != std::end(kPauseContours) ? entry->contour : CT_UNDEFINED;
}

Syntagma SyntagmaTools::frameBySyntagma(TokenList& list, const TokenPtr<WordToken>& first,
                                        const TokenPtr<WordToken>& last, ContourType contour, PauseType pause,
                                        bool canBeSplitted, bool hasManualSyntMarkup)
{
    // The start comes from the group around first and the end from the group around last, so the
    // brackets cover whole accent groups.
    const TokenList::Ptr groupStart = list.scope<AccentGroupStartToken, AccentGroupEndToken>(first).start;
    const TokenList::Ptr groupEnd = list.scope<AccentGroupStartToken, AccentGroupEndToken>(last).end;
    // After the warning each side falls back on its own. A missing group start puts the bracket
    // before first, and a missing group end puts it after last.
    if (!groupStart || !groupEnd)
        linguisticsToolsLog(list).warning() << "Can't frame words by syntagma if they are not inside AG.";
    Syntagma syntagma;
    syntagma.start = list.addBefore(groupStart ? groupStart : first,
                                    token::make<SyntagmaStartToken>(contour, pause, canBeSplitted, hasManualSyntMarkup));
    syntagma.end = list.addAfter(groupEnd ? groupEnd : last, token::make<SyntagmaEndToken>());
    return syntagma;
}

void SyntagmaTools::dissolve(TokenList& list, TokenPtr<SyntagmaStartToken>& start, TokenPtr<SyntagmaEndToken>& end)
{
    // The inner brackets are searched for between start and end before those two are removed. If
    // no inner syntagma exists, start and end both become null.
    const TokenPtr<SyntagmaStartToken> firstStart = list.findR<SyntagmaStartToken>(TokenList::Ptr(), start, end);
    const TokenPtr<SyntagmaEndToken> lastEnd = list.findL<SyntagmaEndToken>(TokenList::Ptr(), start, end);
    list.removeR(start);
    list.removeR(end);
    start = firstStart;
    end = lastEnd;
}

} }
