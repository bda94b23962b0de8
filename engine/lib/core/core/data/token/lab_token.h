#pragma once

#include <base/string/string.h>
#include <core/data/data/phoneme.h>
#include <core/data/token_base.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// One full-context label: the features of one phoneme in the layout of the
// HTS label fields p1 … j3.
class LabToken : public TypedToken<TT_LAB>
{
public:
    // The label fields in HTS order. An int field of -1 and a phoneme field
    // of PH_UNDEFINED mean that the feature does not apply.
    struct Fields
    {
        Phoneme p1, p2, p3, p4, p5;
        int p6, p7;
        bool a1, a2;
        int a3;
        bool b1, b2;
        int b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15;
        Phoneme b16;
        bool c1, c2;
        int c3;
        String d1;
        int d2;
        String e1;
        int e2, e3, e4, e5, e6, e7, e8;
        String f1;
        int f2;
        int g1, g2;
        int h1, h2, h3, h4;
        String h5;
        int i1, i2;
        int j1, j2, j3;
    };

    LabToken(AllocatorBase& allocator,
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
             int j1, int j2, int j3);
    // Labels cannot be read back from a description: always fails.
    LabToken(AllocatorBase& allocator, const DataBranch& fields);

    // One leaf per field, named after it, with the field's text.
    void serialize(DataBranch& branch) const override;

    // Appends the label line the voices read: the field texts joined by the
    // fixed separators of the HTS label layout, with no blanks. The one
    // rendering of a label, for synthesis and for label dumps alike.
    void appendLabelText(String& out) const;
    // The same line for a label known only by its description (the leaves
    // serialize writes, each already in its field text): labels cannot be
    // made from descriptions, and a token-level run hands out descriptions.
    static void appendLabelText(const DataBranch& fields, String& out);

    const Fields& fields() const { return m_fields; }

    // Where in the input text the word this label sounds begins (the
    // offset its position token carries); -1 for a pause and for a label
    // that belongs to no word. Not a label field: it ties the audio of the
    // label back to the text, so that hosts learn where each word is heard.
    int textPosition() const { return m_textPosition; }
    // Set once, before the token joins a list.
    void setTextPosition(int position) { m_textPosition = position; }

    // The text of one field, as descriptions and label lines write it:
    // phoneme names with "x" for PH_UNDEFINED, "1"/"0" for flags, decimals
    // with "x" for -1, texts as they are.
    static void appendFieldText(Phoneme value, String& out);
    static void appendFieldText(bool value, String& out);
    static void appendFieldText(int value, String& out);
    static void appendFieldText(const String& value, String& out);

private:
    Fields m_fields;
    int m_textPosition = -1;
};

using LabTokenRunTime = TokenRunTimeOf<LabToken>;

} }
