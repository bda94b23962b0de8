#pragma once

#include <base/data_branch.h>
#include <base/string/istring_stream.h>
#include <base/tts_lang.h>
#include <core/resource/resource_manager.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine { namespace parameters {

// Readers of processor and resource parameters, so that constructors say
// what they need in one line each. Required leaves fail the configuration
// tree's lookup assertion when missing.

// The optional "TtsLang" leaf; Russian when absent.
TtsLang language(const DataBranch& parameters);

// A required leaf as text.
const String& text(const DataBranch& parameters, const char* name);

// A required "True"/"False" leaf.
bool flag(const DataBranch& parameters, const char* name);

// An optional "True"/"False" leaf.
bool flag(const DataBranch& parameters, const char* name, bool defaultValue);

// A required numeric leaf, read by stream extraction.
template <typename T>
T number(const DataBranch& parameters, const char* name)
{
    T value = T();
    IStringStream(text(parameters, name)) >> value;
    return value;
}

// The resource named by a required leaf.
template <typename T>
boost::shared_ptr<T> resource(const ResourceManager& resources, const DataBranch& parameters, const char* name)
{
    return resources.get<T>(text(parameters, name).c_str());
}

// The resource named by an optional leaf; empty when the leaf is absent.
template <typename T>
boost::shared_ptr<T> optionalResource(const ResourceManager& resources, const DataBranch& parameters, const char* name)
{
    const DataLeaf* leaf = parameters.tryToFindLeaf(name);
    return leaf ? resources.get<T>(leaf->value.c_str()) : boost::shared_ptr<T>();
}

} } }
