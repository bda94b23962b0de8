/*
 * Writes a LabToken's fields as an HTS context-label line and as data-branch leaves. One table
 * lists every field in label order with its leaf name, the separator before it and an adapter for
 * its type. serialize and both appendLabelText versions walk that same table, so leaf names, order
 * and separators stay in step. Undefined phonemes and ints of -1 are written as "x".
 */
#include <core/data/token/lab_token.h>

#include <base/assert.h>
#include <base/data_branch.h>

#include <charconv>
#include <iterator>
#include <limits>
#include <string_view>

namespace tts { namespace engine {

namespace {

const char* const kNotApplicable = "x";

using Fields = LabToken::Fields;

// Field is a pointer to a member of Fields; overload resolution on that member's type picks how it
// is written: a Phoneme by name, a bool as 0 or 1, an int in decimal, a String as is.
template <auto Field>
void appendField(const Fields& fields, String& out)
{
    LabToken::appendFieldText(fields.*Field, out);
}

// Every field in HTS order: its leaf name, the separator in front of it in a
// label line, and how its text is written.
struct FieldText
{
    const char* name;
    const char* separator;
    void (*append)(const Fields& fields, String& out);
};

// U+02C6 (modifier letter circumflex) in UTF-8: the voices' questions expect
// it, not the ASCII circumflex, between h2 and h3.
const char* const kModifierCircumflex = "\xCB\x86";

// A label line is the separators and texts in this table's order, starting with p1 and no
// separator, so moving an entry changes every label. With p1, p2 and p3 undefined the line begins
// "x^x-x+".
const FieldText kFieldTexts[] = {
    {"p1", "", &appendField<&Fields::p1>},
    {"p2", "^", &appendField<&Fields::p2>},
    {"p3", "-", &appendField<&Fields::p3>},
    {"p4", "+", &appendField<&Fields::p4>},
    {"p5", "=", &appendField<&Fields::p5>},
    {"p6", "@", &appendField<&Fields::p6>},
    {"p7", "_", &appendField<&Fields::p7>},
    {"a1", "/A:", &appendField<&Fields::a1>},
    {"a2", "_", &appendField<&Fields::a2>},
    {"a3", "_", &appendField<&Fields::a3>},
    {"b1", "/B:", &appendField<&Fields::b1>},
    {"b2", "-", &appendField<&Fields::b2>},
    {"b3", "-", &appendField<&Fields::b3>},
    {"b4", "@", &appendField<&Fields::b4>},
    {"b5", "-", &appendField<&Fields::b5>},
    {"b6", "&", &appendField<&Fields::b6>},
    {"b7", "-", &appendField<&Fields::b7>},
    {"b8", "#", &appendField<&Fields::b8>},
    {"b9", "-", &appendField<&Fields::b9>},
    {"b10", "$", &appendField<&Fields::b10>},
    {"b11", "-", &appendField<&Fields::b11>},
    {"b12", "!", &appendField<&Fields::b12>},
    {"b13", "-", &appendField<&Fields::b13>},
    {"b14", ";", &appendField<&Fields::b14>},
    {"b15", "-", &appendField<&Fields::b15>},
    {"b16", "|", &appendField<&Fields::b16>},
    {"c1", "/C:", &appendField<&Fields::c1>},
    {"c2", "+", &appendField<&Fields::c2>},
    {"c3", "+", &appendField<&Fields::c3>},
    {"d1", "/D:", &appendField<&Fields::d1>},
    {"d2", "_", &appendField<&Fields::d2>},
    {"e1", "/E:", &appendField<&Fields::e1>},
    {"e2", "+", &appendField<&Fields::e2>},
    {"e3", "@", &appendField<&Fields::e3>},
    {"e4", "+", &appendField<&Fields::e4>},
    {"e5", "&", &appendField<&Fields::e5>},
    {"e6", "+", &appendField<&Fields::e6>},
    {"e7", "#", &appendField<&Fields::e7>},
    {"e8", "+", &appendField<&Fields::e8>},
    {"f1", "/F:", &appendField<&Fields::f1>},
    {"f2", "_", &appendField<&Fields::f2>},
    {"g1", "/G:", &appendField<&Fields::g1>},
    {"g2", "_", &appendField<&Fields::g2>},
    {"h1", "/H:", &appendField<&Fields::h1>},
    {"h2", "=", &appendField<&Fields::h2>},
    {"h3", kModifierCircumflex, &appendField<&Fields::h3>},
    {"h4", "=", &appendField<&Fields::h4>},
    {"h5", "|", &appendField<&Fields::h5>},
    {"i1", "/I:", &appendField<&Fields::i1>},
    {"i2", "_", &appendField<&Fields::i2>},
    {"j1", "/J:", &appendField<&Fields::j1>},
    {"j2", "+", &appendField<&Fields::j2>},
    {"j3", "-", &appendField<&Fields::j3>},
};

}

// The initializer list is positional, so its order has to follow the members of Fields; the four
// text fields become Strings on the given allocator.
LabToken::LabToken(AllocatorBase& allocator,
                   Phoneme p1, Phoneme p2, Phoneme p3, Phoneme p4, Phoneme p5, int p6, int p7,
                   bool a1, bool a2, int a3,
                   bool b1, bool b2, int b3, int b4, int b5, int b6, int b7, int b8, int b9, int b10, int b11, int b12,
                   int b13, int b14, int b15, Phoneme b16,
                   bool c1, bool c2, int c3,
                   const String& d1, int d2,
                   const String& e1, int e2, int e3, int e4, int e5, int e6, int e7, int e8,
                   const String& f1, int f2,
                   int g1, int g2,
                   int h1, int h2, int h3, int h4, const String& h5,
                   int i1, int i2,
                   int j1, int j2, int j3)
    : m_fields{p1, p2, p3, p4, p5, p6, p7,
               a1, a2, a3,
               b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15, b16,
               c1, c2, c3,
               String(d1, allocator), d2,
               String(e1, allocator), e2, e3, e4, e5, e6, e7, e8,
               String(f1, allocator), f2,
               g1, g2,
               h1, h2, h3, h4, String(h5, allocator),
               i1, i2,
               j1, j2, j3}
{
}

// The fields are value-initialised only to be destroyed with the failed token.
LabToken::LabToken(AllocatorBase& allocator, const DataBranch& fields) : m_fields{}
{
    TTS_ASSERT(false && "LabToken parsing is incomlete.");
}

void LabToken::serialize(DataBranch& branch) const
{
    // Each field becomes its own leaf, named as in the table, holding just its text without a
    // separator.
    for (const FieldText& field : kFieldTexts)
        field.append(m_fields, branch.appendDistinctLeaf(field.name).value);
}

void LabToken::appendLabelText(String& out) const
{
    // Appends to out without clearing it, separator first, so the line can follow text already in
    // out.
    for (const FieldText& field : kFieldTexts)
    {
        out += field.separator;
        field.append(m_fields, out);
    }
}

void LabToken::appendLabelText(const DataBranch& fields, String& out)
{
    // Builds the line from leaves written by serialize, looking up each field's text by its table
    // name instead of formatting values.
    for (const FieldText& field : kFieldTexts)
    {
        out += field.separator;
        out += fields.findLeaf(field.name).value;
    }
}

void LabToken::appendFieldText(Phoneme value, String& out)
{
    // PH_UNDEFINED is written as "x"; any other phoneme is written by its enumeration name.
    out += value == PH_UNDEFINED ? kNotApplicable : enumeration::toString(value);
}

void LabToken::appendFieldText(bool value, String& out)
{
    out += value ? "1" : "0";
}

// Decimal digits straight into the line: a label line has some forty
// numbers, and synthesis renders every label of a text.
void LabToken::appendFieldText(int value, String& out)
{
    // -1 marks a number that does not apply, so a field of -1 reads "x" while 0 is written "0".
    if (value == -1)
    {
        out += kNotApplicable;
        return;
    }
    // digits10 + 1 is the most decimal digits an int can have, and one more place holds the minus
    // sign. For a 32-bit int that is 11 chars, enough for -2147483648, so to_chars cannot run out
    // of room.
    char digits[std::numeric_limits<int>::digits10 + 2];
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out += std::string_view(digits, end - digits);
}

void LabToken::appendFieldText(const String& value, String& out)
{
    out += value;
}

} }
