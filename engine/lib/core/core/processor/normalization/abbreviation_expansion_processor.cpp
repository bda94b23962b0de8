/*
 * Expands abbreviations and drops the full stops of initials in the fragment list. run first
 * splits a full stop off the stops that follow it, then reads every fragment into three parallel
 * vectors indexed alike: the tokens, their lower-case texts and the pieces that the dictionary
 * matches against. It then walks the piece indexes. On a match it replaces the first fragment with
 * the expansion's words and removes the rest of the matched fragments together with their position
 * tokens. The vectors hold token pointers, so removing tokens from the list never shifts the
 * indexes.
 */
#include <core/processor/normalization/abbreviation_expansion_processor.h>

#include <base/string/symbol_tools.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/resource/resource/dictionary/abbreviation_dictionary.h>
#include <core/tools/parameters.h>

#include <vector>

namespace tts { namespace engine {

namespace {

using abbreviation::Piece;

// Only "." among stops and only "-" among special signs get kinds of their own; everything else
// becomes PK_OTHER.
abbreviation::PieceKind kindOf(const FragmentToken& fragment)
{
    switch (fragment.getCategory())
    {
    case SC_TARGET_LANG_LETTER:
        return abbreviation::PK_LETTERS;
    case SC_NUMBER:
        return abbreviation::PK_NUMBER;
    case SC_WHITESPACE:
        return abbreviation::PK_BLANK;
    case SC_STOP:
        return fragment.getValue() == "." ? abbreviation::PK_FULL_STOP : abbreviation::PK_OTHER;
    case SC_SPECIAL_SIGN:
        return fragment.getValue() == "-" ? abbreviation::PK_HYPHEN : abbreviation::PK_OTHER;
    default:
        return abbreviation::PK_OTHER;
    }
}

// A full stop followed by other stops in one fragment (".," after обл.)
// becomes a fragment of its own, so that it can go with an abbreviation. An
// ellipsis stays whole.
void splitFullStops(AllocatorBase& allocator, TokenList& list)
{
    for (TokenPtr<FragmentToken> fragment = list.findR<FragmentToken>(); fragment;
         fragment = list.findR<FragmentToken>(fragment))
    {
        const String& value = fragment->getValue();
        // Skips fragments that are not stops, do not begin with '.', are an ellipsis (begin with
        // ".."), or are already a lone ".". For example, ".," becomes "." followed by ",".
        if (fragment->getCategory() != SC_STOP || !value.startsWith('.') || value.startsWith("..")
            || value.charCount() == 1)
            continue;
        // The position token before the original is copied before the new fragment, so the split
        // part keeps the same text position.
        const TokenList::Ptr position = list.findL<TokenBase>(fragment);
        const std::string_view others = value.view().substr(1);
        const TokenPtr<FragmentToken> rest = list.addAfter(
            fragment, token::make<FragmentToken>(allocator, String(others.data(), others.size(), allocator), SC_STOP));
        if (position && position->type() == TT_POSITION)
            list.addBefore(rest, token::make<PositionToken>(tokenCast<PositionToken>(position)->getValue()));
        // The loop continues from the replacing "." fragment, so the next fragment visited is the
        // split-off rest. That rest does not begin with '.' and is skipped.
        fragment = list.replace(fragment, token::make<FragmentToken>(allocator, String(".", allocator), SC_STOP));
    }
}

// The fragments of a text as pieces; `lower` holds the texts they view.
void readPieces(AllocatorBase& allocator, const TokenList& list, std::vector<TokenPtr<FragmentToken>>& fragments,
                std::vector<String>& lower, std::vector<Piece>& pieces)
{
    for (TokenPtr<FragmentToken> fragment = list.findR<FragmentToken>(); fragment;
         fragment = list.findR<FragmentToken>(fragment))
    {
        fragments.push_back(fragment);
        // The lower-case copies are all stored before any piece is built: pieces hold views into
        // these strings, so lower must stop growing first and must outlive pieces.
        lower.emplace_back(fragment->getValue(), allocator);
        lower.back().toLower();
    }
    for (std::size_t i = 0; i < fragments.size(); ++i)
    {
        const String& value = fragments[i]->getValue();
        // Capitalisation is read from the original value, because the lower-case copy has already
        // lost it.
        pieces.push_back(Piece{kindOf(*fragments[i]), lower[i].view(),
                               !value.isEmpty() && symbol::isUpper(*value.charBegin())});
    }
}

bool isOneLetter(std::string_view utf8)
{
    // Counts UTF-8 lead bytes, skipping continuation bytes of the form 10xxxxxx. A Cyrillic letter
    // is two bytes, one of them a continuation, so it counts as one.
    std::size_t letters = 0;
    for (const char byte : utf8)
        letters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return letters == 1;
}

// A capital letter, its full stop and a capitalised word: an initial (А. С. Пушкин).
bool isInitialStop(const std::vector<Piece>& pieces, std::size_t at)
{
    const Piece& letter = pieces[at];
    if (letter.kind != abbreviation::PK_LETTERS || !letter.capitalised || !isOneLetter(letter.lower))
        return false;
    // at + 2 is the piece after the full stop. A single blank there is stepped over to reach the
    // capitalised word.
    std::size_t next = at + 2;
    if (next < pieces.size() && pieces[next].kind == abbreviation::PK_BLANK)
        ++next;
    return at + 1 < pieces.size() && pieces[at + 1].kind == abbreviation::PK_FULL_STOP && next < pieces.size()
           && pieces[next].kind == abbreviation::PK_LETTERS && pieces[next].capitalised;
}

// Removes a fragment with the position token right before it.
void removeFragment(TokenList& list, const TokenPtr<FragmentToken>& fragment)
{
    // Fragments are preceded by their position token, and that token goes along with the fragment.
    const TokenList::Ptr before = list.findL<TokenBase>(fragment);
    if (before && before->type() == TT_POSITION)
        list.removeR<TokenBase>(before);
    list.removeR<TokenBase>(fragment);
}

}

AbbreviationExpansionProcessor::AbbreviationExpansionProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                               const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_abbreviations(parameters::resource<AbbreviationDictionary>(resources, parameters, "abbreviationDict"))
{
}

void AbbreviationExpansionProcessor::run(TokenList& list)
{
    log().info() << "AbbreviationExpansionProcessor begin";
    std::vector<TokenPtr<FragmentToken>> fragments;
    std::vector<String> lower;
    std::vector<Piece> pieces;
    splitFullStops(allocator(), list);
    readPieces(allocator(), list, fragments, lower, pieces);
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < pieces.size(); ++at)
    {
        abbreviation::Match match;
        if (!m_abbreviations->match(pieces, at, match))
        {
            if (isInitialStop(pieces, at))
                removeFragment(list, fragments[++at]);
            continue;
        }
        m_abbreviations->expansion(pieces, at, match, words);
        // The position before the first fragment is copied before each later word, so every word
        // of the expansion shares that one position.
        const TokenList::Ptr position = list.findL<TokenBase>(fragments[at]);
        TokenList::Ptr last = list.replace(
            fragments[at], token::make<FragmentToken>(allocator(), String(words[0].data(), words[0].size(), allocator()),
                                                      SC_TARGET_LANG_LETTER));
        for (std::size_t i = 1; i < words.size(); ++i)
        {
            if (position && position->type() == TT_POSITION)
                last = list.addAfter(last, token::make<PositionToken>(tokenCast<PositionToken>(position)->getValue()));
            last = list.addAfter(last, token::make<FragmentToken>(
                                           allocator(), String(words[i].data(), words[i].size(), allocator()),
                                           SC_TARGET_LANG_LETTER));
        }
        // When the match may end a sentence, its last piece (the full stop) is kept. For a match
        // of length 3, that removes only piece at + 1 instead of at + 1 and at + 2.
        const std::size_t kept = match.endsSentence ? 1 : 0;
        for (std::size_t i = 1; i + kept < match.length; ++i)
            removeFragment(list, fragments[at + i]);
        // The loop's ++at then lands on the first piece after the match.
        at += match.length - 1;
    }
    log().info() << "AbbreviationExpansionProcessor end";
}

} }
