#pragma once

#include <aggregator/diagnostics_settings.h>
#include <aggregator/resource_cache.h>
#include <base/file/root_file_system.h>
#include <base/log/log.h>
#include <base/memory/proxy_allocator.h>
#include <base/memory/stl_allocator.h>
#include <core/data/token_description.h>
#include <core/data/token_run_times.h>
#include <core/processor/acoustic/word_start.h>
#include <core/processor/processor_config.h>
#include <core/processor/processor_run_times.h>
#include <core/resource/resource_config.h>
#include <core/resource/resource_manager.h>
#include <core/resource/resource_run_times.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tts { namespace engine {

class DataBranch;
class DiagnosticsListener;
class FinalProcessor;
class InitialProcessor;
class LabToSpeechProcessor;
class ProcessorBase;
class ResourceBase;
class SpeechSampleSink;

// The facade of the engine library. It owns everything one speech engine
// needs: its allocator tree, the file system over the resource database, the
// run-time registries of all token, resource and processor classes, the
// resources and the pipeline of processors, which every run passes a fresh
// token list through.
//
// Only one aggregator can live in a process at a time: its run-times take
// the process-wide registry slots and it starts the token id generator.
class Aggregator
{
public:
    // `construction` names the resource database in its leaf
    // "ConnectionString". The listener (not owned; may be null) receives the
    // diagnostics calls that `flags` (DF_* bits) select.
    Aggregator(AllocatorBase& parent, DiagnosticsListener* listener, int flags, const DataBranch& construction);
    ~Aggregator();

    Aggregator(const Aggregator&) = delete;
    Aggregator& operator=(const Aggregator&) = delete;

    // Reads the engine settings of a configuration tree (language, pipeline,
    // rate, pitch, ...) and sets up the language's resources and builds the
    // selected pipeline anew. A resource made by an earlier configuration from
    // the same type, name and parameters is taken again rather than read
    // again, so every resource made stays until the aggregator goes. A tree
    // with an unknown name or a bad boolean fails before anything is changed.
    void config(const DataBranch& configuration);

    // Releases the current pipeline and builds one processor per element, in
    // order. The first must be an initial and the last a final processor.
    void commitProcessorConfig(const ProcessorConfigList& configs);

    // Token-level run: the input descriptions become the first tokens, and
    // `output` receives the descriptions of the tokens the pipeline leaves.
    // An input of one text passes the pipeline as a text run does, in runs
    // of bounded size (TextRuns) whose outputs follow each other.
    void run(const TokenDescriptionList& input, TokenDescriptionList& output);

    // Text run (UTF-8) through a pipeline that ends in speech. A text too
    // long for one pass of the pipeline passes it in several runs of
    // bounded size (TextRuns), whose speech chunks follow each other and
    // whose word positions count from the start of the whole text.
    void run(const char* text);

    // The speech of the last text run, from the pipeline's label-to-speech
    // processor (each fails when the pipeline has none): the voice's sampling
    // frequency in hertz, the number of speech chunks, and the synthesis of
    // one chunk, appended to `bytes` as 16-bit little-endian samples or
    // handed to `sink` in blocks. A chunk index not below the count throws
    // std::out_of_range.
    unsigned getSampleFreq() const;
    // The resources of the last configuration, by name.
    const ResourceManager& getResources() const { return m_resourceManager; }
    std::size_t getSpeechChunkCount() const;
    void synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes);
    void synthesiseSpeechChunk(std::size_t index, SpeechSampleSink& sink);
    // The byte form that also tells where each word of the chunk begins
    // among the samples appended (`words` is appended to, in order). A word
    // is known by the offset in the input text, in code points of the text
    // without its markup, of the word it was made from.
    void synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes, WordStarts& words);

private:
    using Processors = std::vector<boost::shared_ptr<ProcessorBase>, StlAllocator<boost::shared_ptr<ProcessorBase>>>;
    using Resources = std::vector<boost::shared_ptr<ResourceBase>, StlAllocator<boost::shared_ptr<ResourceBase>>>;

    // commitProcessorConfig without its own log forwarding, for operations
    // that forward log messages themselves.
    void initResources(const ResourceConfigList& configs);
    // A new resource of the configuration; a resource whose data is damaged
    // or missing throws DataError naming the resource.
    boost::shared_ptr<ResourceBase> createResource(const ResourceConfig& config);
    void replacePipeline(const ProcessorConfigList& configs);
    void releasePipeline();
    void findSpecialProcessors();
    static bool isOneText(const TokenDescriptionList& input);
    // Passes the text through the pipeline in runs of bounded size.
    void runText(std::string_view text);
    // Queues the descriptions and passes a fresh token list through every processor.
    void runPipeline(const TokenDescriptionList& input);

    ProxyAllocator m_allocator;
    EntityLog m_log;
    DiagnosticsSettings m_diagnostics;
    RootFileSystem m_fileSystem;
    ResourceRunTimes m_resourceRunTimes;
    Resources m_resources;
    ResourceManager m_resourceManager;
    // Every resource made so far, for later configurations to take again.
    ResourceCache m_resourceCache;
    ProcessorRunTimes m_processorRunTimes;
    Processors m_processors;
    ProcessorConfigList m_processorConfig;
    boost::shared_ptr<InitialProcessor> m_initialProcessor;
    boost::shared_ptr<FinalProcessor> m_finalProcessor;
    boost::shared_ptr<LabToSpeechProcessor> m_labToSpeechProcessor;
    TokenRunTimes m_tokenRunTimes;
};

} }
