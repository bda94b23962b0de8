#pragma once

#include <aggregator/pipeline.h>
#include <base/tts_lang.h>
#include <core/processor/processor_config.h>
#include <core/resource/resource_config.h>

#include <vector>

namespace tts { namespace engine {

class DataBranch;

// The settings a configuration tree selects; absent keys keep these defaults.
struct EngineSettings
{
    TtsLang language = TL_RU;
    bool initAllResources = true;
    Pipeline pipeline = PL_TEXT_TO_SPEECH;
    bool useMorphForSynt = false;
    double rate = 1.0;
    double pitch = 0.0;
    bool speakPunc = false;
};

namespace config {

// Reads "Language", "Developer"/{InitAllResources, Pipeline, UseMorphForSynt}
// and "User"/{Rate, Pitch, SpeakPunc} from a configuration tree. Unknown
// names and bad booleans fail their assertions; unsupported keys are
// ignored with a Warning.
EngineSettings readSettings(const DataBranch& tree);

// The resources of a language, in creation order (every pipeline builds all
// of them). Only "ru" and "be" have resources.
void buildResourceConfigs(AllocatorBase& allocator, const EngineSettings& settings, ResourceConfigList& out);

// The processors of the selected pipeline, from "Initial" to "Final".
void buildProcessorConfigs(AllocatorBase& allocator, const EngineSettings& settings, ProcessorConfigList& out);

}

} }
