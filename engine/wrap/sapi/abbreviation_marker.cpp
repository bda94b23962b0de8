/*
 * Finds the abbreviations of the engine's table in text and wraps each one in own-markup
 * delimiters. RunsOf splits the text into runs of one kind. MarkAbbreviations turns each run into
 * a lower-cased Piece that records whether it began with a capital, asks the table for a match at
 * each piece, and copies the text through with every match bracketed.
 */
#include <sapi/abbreviation_marker.h>

#include <sapi/character_class.h>
#include <sapi/character_loop.h>
#include <sapi/own_markup.h>
#include <sapi/platform/unicode.h>
#include <sapi/platform/wide_string.h>

#include <core/resource/resource/dictionary/abbreviation_dictionary.h>

#include <vector>

namespace sapi {

namespace {

using tts::engine::abbreviation::Piece;
using tts::engine::abbreviation::PieceKind;

struct TextRun
{
    PieceKind kind;
    std::size_t begin;
    std::size_t end;
};

PieceKind KindOf(wchar_t c)
{
    switch (ClassOf(c))
    {
    case CC_LETTER:
        return tts::engine::abbreviation::PK_LETTERS;
    case CC_DIGIT:
        // A digit counts as a number only when the engine reads it; any other digit becomes
        // PK_OTHER and stands alone.
        return CharacterLoop::EngineReads(std::wstring_view(&c, 1)) ? tts::engine::abbreviation::PK_NUMBER
                                                                     : tts::engine::abbreviation::PK_OTHER;
    case CC_SEPARATOR:
        return tts::engine::abbreviation::PK_BLANK;
    default:
        return c == L'.' ? tts::engine::abbreviation::PK_FULL_STOP
               : c == L'-' ? tts::engine::abbreviation::PK_HYPHEN
                           : tts::engine::abbreviation::PK_OTHER;
    }
}

// Letters, digits and blanks in runs, every other character and every own
// markup a run of its own.
std::vector<TextRun> RunsOf(std::wstring_view text)
{
    std::vector<TextRun> runs;
    for (std::size_t pos = 0; pos < text.size();)
    {
        // Own markup already in the text becomes one run of its own, so no letter run reaches into
        // it.
        if (const std::size_t markup = OwnMarkupLengthAt(text, pos))
        {
            runs.push_back({tts::engine::abbreviation::PK_OTHER, pos, pos + markup});
            pos += markup;
            continue;
        }
        const PieceKind kind = KindOf(text[pos]);
        std::size_t end = pos + 1;
        const bool joins = kind == tts::engine::abbreviation::PK_LETTERS || kind == tts::engine::abbreviation::PK_NUMBER
                           || kind == tts::engine::abbreviation::PK_BLANK;
        // Only letters, numbers and blanks grow past one character, and a run also stops where own
        // markup begins; "5 км." gives NUMBER "5", BLANK " ", LETTERS "км", FULL_STOP ".".
        while (joins && end < text.size() && KindOf(text[end]) == kind && !OwnMarkupLengthAt(text, end))
            ++end;
        runs.push_back({kind, pos, end});
        pos = end;
    }
    return runs;
}

}

std::wstring MarkAbbreviations(std::wstring_view text, const tts::engine::AbbreviationDictionary& table)
{
    const std::vector<TextRun> runs = RunsOf(text);
    std::vector<std::string> lower;
    lower.reserve(runs.size());
    for (const TextRun& run : runs)
    {
        std::wstring piece(text.substr(run.begin, run.end - run.begin));
        for (wchar_t& c : piece)
            c = platform::ToLower(c);
        lower.push_back(platform::WideToUtf8(piece));
    }
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < runs.size(); ++i)
        pieces.push_back(Piece{runs[i].kind, lower[i], platform::ToLower(text[runs[i].begin]) != text[runs[i].begin]});

    std::wstring marked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < pieces.size(); ++at)
    {
        tts::engine::abbreviation::Match match;
        if (!table.match(pieces, at, match))
            continue;
        // A match that ends a sentence keeps its last piece, the full stop, outside the markup.
        // With length 4 and endsSentence, covered is 3, so the fourth piece is later copied as
        // plain text, while `at` still skips all four pieces.
        const std::size_t covered = match.length - (match.endsSentence ? 1 : 0);
        const std::size_t begin = runs[at].begin;
        const std::size_t end = runs[at + covered - 1].end;
        marked.append(text, copied, begin - copied);
        marked.push_back(kOwnMarkupStart);
        marked.append(text, begin, end - begin);
        marked.push_back(kOwnMarkupEnd);
        copied = end;
        at += match.length - 1;
    }
    marked.append(text, copied, std::wstring_view::npos);
    return marked;
}

}
