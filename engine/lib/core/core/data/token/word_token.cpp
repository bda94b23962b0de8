/*
 * Builds word tokens either directly or from description leaves, and writes them back, packing the
 * readings into one "formsList" text. The description constructor and serialize are inverses.
 * serialize wraps each reading's text in brackets and joins the readings with semicolons.
 * parseForms splits that text and strips the brackets again, so a token that is written and read
 * back keeps its readings in order.
 */
#include <core/data/token/word_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

namespace {

const CodePoint kFormSeparator = ';';
const char* const kFormOpen = "[";
const char* const kFormClose = "]";

// Appends the readings of a "formsList" text; an empty text holds none. The
// first and last character of each piece are its brackets; their content is
// parsed as a reading.
void parseForms(AllocatorBase& allocator, const String& text, WordToken::FormsList& forms)
{
    if (text.isEmpty())
        return;
    std::vector<String> pieces;
    text.split(kFormSeparator, pieces);
    String content(allocator);
    for (const String& piece : pieces)
    {
        // Emptied for each piece, so that a piece shorter than two characters, which skips subStr,
        // yields an empty reading instead of the previous piece's text.
        content.clear();
        // Two characters are just the brackets: "[]" gives empty content, and "[ab]" gives "ab".
        if (piece.charCount() >= 2)
            piece.subStr(piece.advanceChar(piece.charBegin(), 1), piece.advanceChar(piece.charEnd(), -1), content);
        forms.push_back(WordForm(allocator, content));
    }
}

}

WordToken::WordToken(AllocatorBase& allocator, const String& text) : WordToken(allocator, text, LC_UNDEFINED) {}

WordToken::WordToken(AllocatorBase& allocator, const String& text, LetterCase letterCase)
    : m_value(text, allocator)
    , m_case(letterCase)
    , m_formsList(StlAllocator<WordForm>(allocator))
{
}

WordToken::WordToken(AllocatorBase& allocator, const String& text, LetterCase letterCase, const WordForm& form)
    : WordToken(allocator, text, letterCase)
{
    m_formsList.push_back(form);
}

WordToken::WordToken(AllocatorBase& allocator, const String& text, const WordForm& form)
    : WordToken(allocator, text, LC_UNDEFINED, form)
{
}

WordToken::WordToken(AllocatorBase& allocator, const String& text, LetterCase letterCase, const FormsList& forms)
    : WordToken(allocator, text, letterCase)
{
    m_formsList.assign(forms.begin(), forms.end());
}

WordToken::WordToken(AllocatorBase& allocator, const DataBranch& fields)
    : m_value(tokenLeaf::readText(fields, "value"), allocator)
    , m_case(tokenLeaf::readName<LetterCase>(fields, "case"))
    , m_formsList(StlAllocator<WordForm>(allocator))
{
    parseForms(allocator, tokenLeaf::readText(fields, "formsList"), m_formsList);
}

void WordToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeText(branch, "value", m_value);
    tokenLeaf::writeName(branch, "case", m_case);
    String forms(branch.allocator());
    String form(branch.allocator());
    for (const WordForm& wordForm : m_formsList)
    {
        // The separator goes only between readings: readings "x" and "y" give "[x];[y]", and no
        // readings give an empty text, which parseForms reads back as no readings.
        if (!forms.isEmpty())
            forms += kFormSeparator;
        wordForm.toString(form);
        forms += kFormOpen;
        forms += form;
        forms += kFormClose;
    }
    tokenLeaf::writeText(branch, "formsList", forms);
}

} }
