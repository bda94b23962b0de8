#include <core/data/token/lab_token.h>

#include <base/assert.h>
#include <base/data_branch.h>
#include <base/string/istring_stream.h>

namespace tts { namespace engine {

namespace {

const char* const kNotApplicable = "x";

template <typename T>
void appendLeaf(DataBranch& branch, const char* name, const T& value)
{
    LabToken::appendFieldText(value, branch.appendLeaf(name).value);
}

}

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
    const Fields& f = m_fields;
    appendLeaf(branch, "p1", f.p1);
    appendLeaf(branch, "p2", f.p2);
    appendLeaf(branch, "p3", f.p3);
    appendLeaf(branch, "p4", f.p4);
    appendLeaf(branch, "p5", f.p5);
    appendLeaf(branch, "p6", f.p6);
    appendLeaf(branch, "p7", f.p7);
    appendLeaf(branch, "a1", f.a1);
    appendLeaf(branch, "a2", f.a2);
    appendLeaf(branch, "a3", f.a3);
    appendLeaf(branch, "b1", f.b1);
    appendLeaf(branch, "b2", f.b2);
    appendLeaf(branch, "b3", f.b3);
    appendLeaf(branch, "b4", f.b4);
    appendLeaf(branch, "b5", f.b5);
    appendLeaf(branch, "b6", f.b6);
    appendLeaf(branch, "b7", f.b7);
    appendLeaf(branch, "b8", f.b8);
    appendLeaf(branch, "b9", f.b9);
    appendLeaf(branch, "b10", f.b10);
    appendLeaf(branch, "b11", f.b11);
    appendLeaf(branch, "b12", f.b12);
    appendLeaf(branch, "b13", f.b13);
    appendLeaf(branch, "b14", f.b14);
    appendLeaf(branch, "b15", f.b15);
    appendLeaf(branch, "b16", f.b16);
    appendLeaf(branch, "c1", f.c1);
    appendLeaf(branch, "c2", f.c2);
    appendLeaf(branch, "c3", f.c3);
    appendLeaf(branch, "d1", f.d1);
    appendLeaf(branch, "d2", f.d2);
    appendLeaf(branch, "e1", f.e1);
    appendLeaf(branch, "e2", f.e2);
    appendLeaf(branch, "e3", f.e3);
    appendLeaf(branch, "e4", f.e4);
    appendLeaf(branch, "e5", f.e5);
    appendLeaf(branch, "e6", f.e6);
    appendLeaf(branch, "e7", f.e7);
    appendLeaf(branch, "e8", f.e8);
    appendLeaf(branch, "f1", f.f1);
    appendLeaf(branch, "f2", f.f2);
    appendLeaf(branch, "g1", f.g1);
    appendLeaf(branch, "g2", f.g2);
    appendLeaf(branch, "h1", f.h1);
    appendLeaf(branch, "h2", f.h2);
    appendLeaf(branch, "h3", f.h3);
    appendLeaf(branch, "h4", f.h4);
    appendLeaf(branch, "h5", f.h5);
    appendLeaf(branch, "i1", f.i1);
    appendLeaf(branch, "i2", f.i2);
    appendLeaf(branch, "j1", f.j1);
    appendLeaf(branch, "j2", f.j2);
    appendLeaf(branch, "j3", f.j3);
}

void LabToken::appendFieldText(Phoneme value, String& out)
{
    out += value == PH_UNDEFINED ? kNotApplicable : enumeration::toString(value);
}

void LabToken::appendFieldText(bool value, String& out)
{
    out += value ? "1" : "0";
}

void LabToken::appendFieldText(int value, String& out)
{
    if (value == -1)
        out += kNotApplicable;
    else
        OStringStream(out) << value;
}

void LabToken::appendFieldText(const String& value, String& out)
{
    out += value;
}

} }
