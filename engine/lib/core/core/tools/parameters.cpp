/*
 * Reads typed values out of a parameter tree: required leaves through findLeaf, optional ones
 * through tryToFindLeaf with a fallback.
 */
#include <core/tools/parameters.h>

#include <base/enum.h>
#include <base/string/istring_stream.h>

namespace tts { namespace engine { namespace parameters {

TtsLang language(const DataBranch& parameters)
{
    const DataLeaf* leaf = parameters.tryToFindLeaf("TtsLang");
    // A leaf that is present but holds an unknown name goes to the asserting fromString; only an
    // absent leaf gives TL_RU.
    return leaf ? enumeration::fromString<TtsLang>(leaf->value.c_str()) : TL_RU;
}

const String& text(const DataBranch& parameters, const char* name)
{
    return parameters.findLeaf(name).value;
}

bool flag(const DataBranch& parameters, const char* name)
{
    bool value = false;
    IStringStream(parameters.findLeaf(name).value) >> value;
    return value;
}

bool flag(const DataBranch& parameters, const char* name, bool defaultValue)
{
    const DataLeaf* leaf = parameters.tryToFindLeaf(name);
    // The default applies only when the leaf is absent; a present leaf is read the same way as in
    // the required form.
    if (!leaf)
        return defaultValue;
    bool value = false;
    IStringStream(leaf->value) >> value;
    return value;
}

} } }
