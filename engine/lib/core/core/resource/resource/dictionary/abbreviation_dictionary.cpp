/*
 * Loads an abbreviation table from tab-separated lines, then finds and expands abbreviations in a
 * sequence of Pieces. "abbreviation" lines become Entries, whose written form is split into
 * letters, full stops, hyphens and blanks. "form" and "preposition" lines give noun forms by case
 * and the case each preposition sets. match tries entries in table order at a position that starts
 * a word, first checking the written pieces and then the entry's context against its neighbours.
 * expansion returns the entry's words, putting a lone noun into the case set by a preceding
 * preposition.
 */
#include <core/resource/resource/dictionary/abbreviation_dictionary.h>

#include <base/assert.h>
#include <base/enum.h>
#include <core/resource/resource/dictionary/dictionary_lines.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

using abbreviation::Entry;
using abbreviation::Match;
using abbreviation::Piece;

namespace {

struct ContextName
{
    const char* name;
    abbreviation::Context context;
};

// These are the names allowed in the third field of an abbreviation line; any other name fails the
// line.
const ContextName kContexts[] = {
    {"after-number", abbreviation::AC_AFTER_NUMBER},
    {"after-number-alone", abbreviation::AC_AFTER_NUMBER_ALONE},
    {"after-year", abbreviation::AC_AFTER_YEAR},
    {"before-number", abbreviation::AC_BEFORE_NUMBER},
    {"anywhere", abbreviation::AC_ANYWHERE},
};

// A year is written with four digits, the first not a zero.
const std::size_t kYearDigits = 4;

bool isYear(const Piece& piece)
{
    // "1999" counts as a year; "0999" and "199" do not.
    return piece.kind == abbreviation::PK_NUMBER && piece.lower.size() == kYearDigits && piece.lower[0] != '0';
}

// The piece before `at`, past one blank; null at the start.
const Piece* pieceBefore(const std::vector<Piece>& pieces, std::size_t at)
{
    // Only one blank is skipped. For [5][blank][км] at 2 this gives the number 5, but with two
    // blanks it returns the inner blank.
    if (at > 0 && pieces[at - 1].kind == abbreviation::PK_BLANK)
        --at;
    return at > 0 ? &pieces[at - 1] : nullptr;
}

// The piece at `at`, past one blank; null at the end.
const Piece* pieceFrom(const std::vector<Piece>& pieces, std::size_t at)
{
    if (at < pieces.size() && pieces[at].kind == abbreviation::PK_BLANK)
        ++at;
    return at < pieces.size() ? &pieces[at] : nullptr;
}

bool isKind(const Piece* piece, abbreviation::PieceKind kind)
{
    return piece && piece->kind == kind;
}

// A missing neighbour never counts as a number. AC_AFTER_NUMBER_ALONE also refuses when letters
// follow.
bool contextHolds(abbreviation::Context context, const Piece* before, const Piece* after)
{
    switch (context)
    {
    case abbreviation::AC_AFTER_NUMBER:
        return isKind(before, abbreviation::PK_NUMBER);
    case abbreviation::AC_AFTER_NUMBER_ALONE:
        return isKind(before, abbreviation::PK_NUMBER) && !isKind(after, abbreviation::PK_LETTERS);
    case abbreviation::AC_AFTER_YEAR:
        return before && isYear(*before);
    case abbreviation::AC_BEFORE_NUMBER:
        return isKind(after, abbreviation::PK_NUMBER);
    case abbreviation::AC_ANYWHERE:
        return true;
    }
    // This is reached only for a value outside the enum.
    return false;
}

}

AbbreviationDictionary::AbbreviationDictionary(AllocatorBase& allocator, const char* name, ResourceManager&,
                                               FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
{
    std::vector<String> lines;
    dictionary::readDictionaryLines(allocator, fileSystem, parameters::text(parameters, "path"), lines);
    for (const String& line : lines)
        readLine(line);
}

void AbbreviationDictionary::fail(const String& line, const char* reason) const
{
    log().error() << "Wrong abbreviation line: " << reason << ": '" << line << "'.";
    TTS_ASSERT(false && "Wrong abbreviation line.");
}

void AbbreviationDictionary::readLine(const String& line)
{
    std::vector<String> fields;
    line.split('\t', fields);
    const String& kind = fields[0];
    if (kind == "abbreviation" && fields.size() == 5)
    {
        readEntry(fields);
        return;
    }
    // isCase doubles as the failure flag. It stays false for an unknown kind or a wrong field
    // count, so those cases reach fail just as an unknown case name does.
    bool isCase = false;
    if (kind == "form" && fields.size() == 4)
    {
        const Case nounCase = enumeration::fromString<Case>(fields[2].c_str(), isCase);
        m_forms.push_back(Form{String(fields[1], allocator()), nounCase, String(fields[3], allocator())});
    }
    else if (kind == "preposition" && fields.size() == 3)
    {
        const Case nounCase = enumeration::fromString<Case>(fields[2].c_str(), isCase);
        m_prepositions.push_back(Preposition{String(fields[1], allocator()), nounCase});
    }
    if (!isCase)
        fail(line, "a known kind of line with its fields and a case name");
}

void AbbreviationDictionary::readEntry(const std::vector<String>& fields)
{
    Entry entry;
    String letters(allocator());
    const auto endLetters = [&]() {
        if (!letters.isEmpty())
            entry.written.push_back({abbreviation::PK_LETTERS, letters});
        letters.clear();
    };
    // The written form is cut at '.', '-' and ' '. "т. е." becomes letters т, full stop, blank,
    // letters е, full stop.
    for (String::CharIterator it = fields[1].charBegin(), end = fields[1].charEnd(); it != end; ++it)
    {
        const CodePoint c = *it;
        if (c != '.' && c != '-' && c != ' ')
        {
            letters += c;
            continue;
        }
        endLetters();
        const abbreviation::PieceKind kind =
            c == '.' ? abbreviation::PK_FULL_STOP : c == '-' ? abbreviation::PK_HYPHEN : abbreviation::PK_BLANK;
        entry.written.push_back({kind, String(allocator())});
    }
    endLetters();
    bool known = false;
    for (const ContextName& context : kContexts)
        if (fields[2] == context.name)
        {
            entry.context = context.context;
            known = true;
        }
    fields[3].split(entry.words);
    entry.mayEnd = fields[4] == "end";
    const String& line = fields[1];
    // A line is accepted only if it has a known context, starts with letters, has at least one
    // expansion word, and has a last field of exactly "end" or "-". After fail, the entry is still
    // stored.
    if (!known || entry.written.empty() || entry.written[0].kind != abbreviation::PK_LETTERS || entry.words.empty()
        || (!entry.mayEnd && !(fields[4] == "-")))
        fail(line, "written letters first, a known context, expansion words and 'end' or '-'");
    m_entries.push_back(entry);
}

// Table letters are compared with the lower-cased pieces, so they only ever match when written in
// lower case. A hyphen is checked by kind alone. "т. е." covers т . е . as 4 pieces, and т . blank
// е . as 5.
bool AbbreviationDictionary::writtenAt(const Entry& entry, const std::vector<Piece>& pieces, std::size_t at,
                                       std::size_t& length)
{
    std::size_t pos = at;
    for (const abbreviation::WrittenPiece& written : entry.written)
    {
        const bool present = pos < pieces.size() && pieces[pos].kind == written.kind;
        if (written.kind == abbreviation::PK_BLANK)
        {
            // т.е. is т. е. without its blank.
            pos += present ? 1 : 0;
            continue;
        }
        if (!present || (written.kind == abbreviation::PK_LETTERS && pieces[pos].lower != written.letters.view())
            || (written.kind == abbreviation::PK_FULL_STOP && pieces[pos].lower != "."))
            return false;
        ++pos;
    }
    // Letters go on: "км" is not the start of "кмх".
    if (pos < pieces.size() && pieces[pos].kind == abbreviation::PK_LETTERS)
        return false;
    // The length includes any blank that was taken, so at + length is the first piece after the
    // abbreviation.
    length = pos - at;
    return true;
}

bool AbbreviationDictionary::match(const std::vector<Piece>& pieces, std::size_t at, Match& match) const
{
    if (at >= pieces.size() || pieces[at].kind != abbreviation::PK_LETTERS)
        return false;
    // Letters right before belong to the same word.
    if (at > 0 && pieces[at - 1].kind == abbreviation::PK_LETTERS)
        return false;
    const Piece* before = pieceBefore(pieces, at);
    // The first entry that fits wins, and a shorter entry can shadow a longer one. For example,
    // "т." matches the text "т. е." because a blank, not letters, follows its stop, so "т. е."
    // must come before it in the table.
    for (const Entry& entry : m_entries)
    {
        std::size_t length = 0;
        if (!writtenAt(entry, pieces, at, length))
            continue;
        const Piece* after = pieceFrom(pieces, at + length);
        if (!contextHolds(entry.context, before, after))
            continue;
        match.entry = &entry;
        match.length = length;
        // For "и т. д." this holds when the text ends there or a capitalised word follows; a
        // lower-case word or a number after it keeps the sentence going. The length is at least 1,
        // since every entry begins with letters.
        match.endsSentence = entry.mayEnd && pieces[at + length - 1].kind == abbreviation::PK_FULL_STOP
                             && (!after || (after->kind == abbreviation::PK_LETTERS && after->capitalised));
        return true;
    }
    return false;
}

void AbbreviationDictionary::expansion(const std::vector<Piece>& pieces, std::size_t at, const Match& match,
                                       std::vector<std::string_view>& words) const
{
    words.clear();
    for (const String& word : match.entry->words)
        words.push_back(word.view());
    const abbreviation::Context context = match.entry->context;
    // Only a one-word expansion whose context is not about numbers gets a case form; all others
    // keep the table's words.
    if (words.size() != 1 || context == abbreviation::AC_AFTER_NUMBER || context == abbreviation::AC_AFTER_NUMBER_ALONE
        || context == abbreviation::AC_AFTER_YEAR)
        return;
    const Piece* before = pieceBefore(pieces, at);
    if (!isKind(before, abbreviation::PK_LETTERS))
        return;
    // The preposition is matched in lower case. In "по ул.", "по" gives the case and formOf
    // replaces "улица" when the table has that form.
    const Case nounCase = caseAfter(before->lower);
    const std::string_view form = nounCase == CASE_UNDEFINED ? std::string_view() : formOf(words[0], nounCase);
    if (!form.empty())
        words[0] = form;
}

Case AbbreviationDictionary::caseAfter(std::string_view word) const
{
    // This is a linear scan, and the first preposition in table order wins.
    for (const Preposition& preposition : m_prepositions)
        if (preposition.word.view() == word)
            return preposition.nounCase;
    return CASE_UNDEFINED;
}

std::string_view AbbreviationDictionary::formOf(std::string_view word, Case nounCase) const
{
    // An empty result leaves the expansion word in its initial form.
    for (const Form& form : m_forms)
        if (form.word.view() == word && form.nounCase == nounCase)
            return form.value.view();
    return {};
}

} }
