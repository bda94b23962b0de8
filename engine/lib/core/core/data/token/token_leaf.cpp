/*
 * Gives every kind of token field one text form. Scalars go through the string streams: each read
 * parses the text of the leaf found by name, and each write appends a leaf and streams the value
 * into it. Indexes add "*" as the text for an unset position.
 */
#include <core/data/token/token_leaf.h>

#include <base/string/istring_stream.h>

#include <cstddef>

namespace tts { namespace engine { namespace tokenLeaf {

namespace {

// writeIndex writes this text for an unset index, and readIndex compares against it.
const char* const kUnsetIndex = "*";

template <typename T>
T readValue(const DataBranch& fields, const char* name)
{
    // Value-initialised, so T starts from a defined value before the extraction.
    T value{};
    IStringStream(readText(fields, name)) >> value;
    return value;
}

template <typename T>
void writeValue(DataBranch& branch, const char* name, const T& value)
{
    OStringStream(branch.appendLeaf(name).value) << value;
}

}

const String& readText(const DataBranch& fields, const char* name)
{
    return fields.findLeaf(name).value;
}

int readInt(const DataBranch& fields, const char* name)
{
    return readValue<int>(fields, name);
}

unsigned readUnsigned(const DataBranch& fields, const char* name)
{
    return readValue<unsigned>(fields, name);
}

bool readBool(const DataBranch& fields, const char* name)
{
    return readValue<bool>(fields, name);
}

IndexPosition readIndex(const DataBranch& fields, const char* name)
{
    IndexPosition index;
    const String& text = readText(fields, name);
    // Only text other than "*" is parsed. For example, "3" sets position 3, while "*" leaves the
    // IndexPosition as default-constructed.
    if (text != kUnsetIndex)
    {
        std::size_t position = 0;
        IStringStream(text) >> position;
        index.setPosition(position);
    }
    return index;
}

void writeText(DataBranch& branch, const char* name, const String& value)
{
    writeValue(branch, name, value);
}

void writeInt(DataBranch& branch, const char* name, int value)
{
    writeValue(branch, name, value);
}

void writeUnsigned(DataBranch& branch, const char* name, unsigned value)
{
    writeValue(branch, name, value);
}

void writeBool(DataBranch& branch, const char* name, bool value)
{
    writeValue(branch, name, value);
}

void writeIndex(DataBranch& branch, const char* name, const IndexPosition& value)
{
    // Writing "*" for the unset case lets readIndex tell it apart from position 0.
    if (value.isSet())
        writeValue(branch, name, value.getPosition());
    else
        writeValue(branch, name, kUnsetIndex);
}

} } }
