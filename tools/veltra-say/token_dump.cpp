#include "token_dump.h"

namespace veltra {

std::string escapeDumpValue(const std::string& value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value)
    {
        switch (c)
        {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

void writeTokenDump(const tts::engine::TokenDescriptionList& tokens, std::ostream& out)
{
    for (const tts::engine::TokenDescription& token : tokens)
    {
        out << token.type.c_str();
        for (const tts::engine::DataLeaf& leaf : token.fields.leaves())
            out << '\t' << escapeDumpValue(std::string(leaf.name.view())) << '=' << escapeDumpValue(std::string(leaf.value.view()));
        out << '\n';
    }
}

}
