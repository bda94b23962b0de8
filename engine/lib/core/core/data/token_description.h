#pragma once

#include <base/data_branch.h>
#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class TokenBase;

// A token as text: its type name (a TokenType name, e.g. "Text") and its
// fields as named leaves ("value", "case", ...). Token-level runs take and
// return tokens in this form.
struct TokenDescription
{
    TokenDescription(AllocatorBase& allocator, const char* typeName);
    TokenDescription(const TokenDescription& other, AllocatorBase& allocator);
    // Describes a token: its type's name and the leaves it serialises.
    TokenDescription(AllocatorBase& allocator, const TokenBase& token);

    String type;
    DataBranch fields;
};

using TokenDescriptionList = std::vector<TokenDescription, StlAllocator<TokenDescription>>;

} }
