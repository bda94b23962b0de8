#pragma once

#include <base/data_branch.h>
#include <base/string/string.h>

namespace tts { namespace engine {

class AllocatorBase;

// What one processor or resource of a configuration is made from: the name
// of its type (the enumeration name, e.g. "TagExtraction"), the instance's
// own name (e.g. "SubLmTag") and its parameters.
struct InstanceConfig
{
    InstanceConfig(AllocatorBase& allocator, const char* typeName, const char* instanceName);
    InstanceConfig(const InstanceConfig& other, AllocatorBase& allocator);

    String type;
    String name;
    DataBranch parameters;
};

} }
