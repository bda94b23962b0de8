#pragma once

#include <core/data/data/word_form.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_rt.h>

#include <vector>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;
class RootFileSystem;
class String;

// Analyses words with the morphology tables of the resource database: a word
// is split into stem and ending at every point, the stem's paradigms give the
// readings whose rules carry that ending, and a stem that is a known prefix
// is analysed further on the rest of the word. The tables are queried on
// every call; the resource has no parameters.
class MorphologyResource : public ResourceBase
{
public:
    static constexpr ResourceType kType = RT_MORPHOLOGY;

    MorphologyResource(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                       FileSystemInterface& fileSystem, const DataBranch& parameters);

    // Every reading of the word, shortest stem first; `forms` is cleared first.
    bool findForms(const String& word, std::vector<WordForm>& forms) const;

private:
    // Appends the readings of `text` whose paradigm rules name `prefix`.
    void innerFindForms(const String& text, const String& prefix, std::vector<WordForm>& forms) const;
    // Readings of the stem's paradigms with this ending and prefix.
    void findParadigmForms(const String& stem, const String& ending, const String& prefix, std::vector<WordForm>& forms) const;
    // Readings of the rest of the word when the stem is a prefix.
    void findPrefixedForms(const String& text, const String& stem, const String& ending, const String& prefix,
                           std::vector<WordForm>& forms) const;

    const RootFileSystem& m_fileSystem;
};

using MorphologyResourceRunTime = ResourceRunTimeOf<MorphologyResource>;

} }
