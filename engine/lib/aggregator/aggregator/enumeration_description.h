#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;

// An enumeration as diagnostics show it: its name and its value names in
// enumeration order.
struct EnumerationDescription
{
    EnumerationDescription(AllocatorBase& allocator, const char* enumerationName);

    String name;
    std::vector<String, StlAllocator<String>> values;
};

using EnumerationDescriptionList = std::vector<EnumerationDescription, StlAllocator<EnumerationDescription>>;

// The enumerations a diagnostics host needs to read the engine's reports:
// "TokenType", "ResourceType", "ProcessorType", "SeverityType", "ActionType".
void describeEngineEnumerations(AllocatorBase& allocator, EnumerationDescriptionList& out);

} }
