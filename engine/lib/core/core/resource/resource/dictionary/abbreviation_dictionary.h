#pragma once

#include <base/string/string.h>
#include <core/data/data/word_form_enums.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

namespace abbreviation {

// What a piece of text is, as far as finding abbreviations goes.
enum PieceKind
{
    PK_LETTERS,
    PK_NUMBER,
    PK_FULL_STOP,
    PK_HYPHEN,
    PK_BLANK,
    PK_OTHER
};

// A run of characters of one kind: the engine makes pieces of its fragments,
// the front-end of its text, so that both find the same abbreviations.
struct Piece
{
    PieceKind kind;
    // The text, lower-cased, in UTF-8.
    std::string_view lower;
    // A run of letters that starts with a capital.
    bool capitalised;
};

// Where an abbreviation may be expanded.
enum Context
{
    AC_AFTER_NUMBER,
    AC_AFTER_NUMBER_ALONE,
    AC_AFTER_YEAR,
    AC_BEFORE_NUMBER,
    AC_ANYWHERE
};

// A piece of an abbreviation as written: its letters, or a full stop, a
// hyphen or a blank (which the text may leave out).
struct WrittenPiece
{
    PieceKind kind;
    String letters;
};

// One line of the table.
struct Entry
{
    std::vector<WrittenPiece> written;
    Context context;
    // The words said instead, in their initial form.
    std::vector<String> words;
    // Its full stop may end a sentence (и т. д.).
    bool mayEnd;
};

// An abbreviation found in a run of pieces.
struct Match
{
    const Entry* entry = nullptr;
    // The pieces it covers from where it starts, its full stop included.
    std::size_t length = 0;
    // Its last piece is a full stop that ends the sentence: the next word
    // starts with a capital, or nothing follows.
    bool endsSentence = false;
};

}

// The table of abbreviations of one language (blob named by "path"): each
// abbreviation as written, where it is expanded (after a number, after a
// year, before a number, anywhere) and the words said instead; the forms of
// the expansion nouns in the oblique cases; and the case such a noun takes
// after a preposition. The format is described in the data file.
class AbbreviationDictionary : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_ABBREVIATION_DICTIONARY;

    AbbreviationDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                           FileSystemInterface& fileSystem, const DataBranch& parameters);

    // The first entry in table order written as the pieces from `at` on
    // and whose context holds there; false when none.
    bool match(const std::vector<abbreviation::Piece>& pieces, std::size_t at, abbreviation::Match& match) const;

    // The words said for `match`, found at `at`: its expansion; an
    // expansion of one noun not after a number in the case the preposition
    // before it gives (по ул. → по улице), where the table has the form.
    void expansion(const std::vector<abbreviation::Piece>& pieces, std::size_t at, const abbreviation::Match& match,
                   std::vector<std::string_view>& words) const;

private:
    struct Form
    {
        String word;
        Case nounCase;
        String value;
    };
    struct Preposition
    {
        String word;
        Case nounCase;
    };

    // The case an expansion noun takes after the preposition `word`;
    // CASE_UNDEFINED when the table gives none.
    Case caseAfter(std::string_view word) const;
    // The form of the expansion noun `word` in `nounCase`; empty when the
    // table has none.
    std::string_view formOf(std::string_view word, Case nounCase) const;
    void readLine(const String& line);
    void readEntry(const std::vector<String>& fields);
    void fail(const String& line, const char* reason) const;
    static bool writtenAt(const abbreviation::Entry& entry, const std::vector<abbreviation::Piece>& pieces,
                          std::size_t at, std::size_t& length);

    std::vector<abbreviation::Entry> m_entries;
    std::vector<Form> m_forms;
    std::vector<Preposition> m_prepositions;
};

using AbbreviationDictionaryRunTime = ResourceRunTimeOf<AbbreviationDictionary>;

} }
