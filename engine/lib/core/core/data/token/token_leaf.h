#pragma once

#include <base/data_branch.h>
#include <base/enum.h>
#include <base/string/istring_stream.h>
#include <base/string/string.h>
#include <base/type/index_position.h>

namespace tts { namespace engine { namespace tokenLeaf {

// Reading and writing the leaves of a token description. Every token class
// reads and writes its fields through these, so that a field kind has one
// text form everywhere. Missing leaves fail the branch's lookup assertion.

const String& readText(const DataBranch& fields, const char* name);
// Decimal, by the standard formatted extraction.
int readInt(const DataBranch& fields, const char* name);
unsigned readUnsigned(const DataBranch& fields, const char* name);
// "True" or "False".
bool readBool(const DataBranch& fields, const char* name);
// "*" for unset, otherwise an unsigned decimal (the all-ones value fails).
IndexPosition readIndex(const DataBranch& fields, const char* name);

// An enumeration value by its name; an unknown name fails "isOk".
template <typename E>
E readName(const DataBranch& fields, const char* name)
{
    return enumeration::fromString<E>(readText(fields, name).c_str());
}

// An enumeration value by its name; an unknown name gives `fallback`.
template <typename E>
E readNameOr(const DataBranch& fields, const char* name, E fallback)
{
    bool isOk = false;
    const E value = enumeration::fromString<E>(readText(fields, name).c_str(), isOk);
    return isOk ? value : fallback;
}

void writeText(DataBranch& branch, const char* name, const String& value);
void writeInt(DataBranch& branch, const char* name, int value);
void writeUnsigned(DataBranch& branch, const char* name, unsigned value);
void writeBool(DataBranch& branch, const char* name, bool value);
void writeIndex(DataBranch& branch, const char* name, const IndexPosition& value);

// The enumeration's name of `value`; a value without a name fails "(*i).name".
template <typename E>
void writeName(DataBranch& branch, const char* name, E value)
{
    OStringStream(branch.appendLeaf(name).value) << enumeration::toString(value);
}

} } }
