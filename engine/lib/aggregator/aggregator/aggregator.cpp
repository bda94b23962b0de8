/*
 * Hosts the engine. It builds resources and a pipeline of processors from a configuration, runs
 * text or token descriptions through them, and passes speech-chunk synthesis to the lab-to-speech
 * processor. Construction sets up the allocator, an immutable file system over the database and
 * the token id generator. config must come before any run, which asserts that an initial and a
 * final processor exist; synthesis needs a lab-to-speech processor in the pipeline. Resources are
 * cached across configurations, while every configuration rebuilds the pipeline. Most entry points
 * install a scoped diagnostics log listener for their duration.
 */
#include <aggregator/aggregator.h>

#include <aggregator/config.h>
#include <aggregator/diagnostics_token_list_action_listener.h>
#include <aggregator/enumeration_description.h>
#include <aggregator/scoped_diagnostics_log_listener.h>
#include <aggregator/text_runs.h>
#include <base/assert.h>
#include <base/data_branch.h>
#include <base/data_error.h>
#include <base/enum.h>
#include <core/data/token_id.h>
#include <core/data/token_list.h>
#include <core/processor/acoustic/lab_to_speech_processor.h>
#include <core/processor/final_processor.h>
#include <core/processor/initial_processor.h>
#include <core/processor/processor_rt.h>
#include <core/resource/resource_rt.h>

#include <algorithm>
#include <string>

namespace tts { namespace engine {

Aggregator::Aggregator(AllocatorBase& parent, DiagnosticsListener* listener, int flags, const DataBranch& construction)
    : m_allocator("Engine", parent)
    , m_log(m_allocator, "Aggregator")
    , m_diagnostics{listener, flags}
    , m_fileSystem(m_allocator, construction, DatabaseAccess::Immutable)
    , m_resourceRunTimes(m_allocator)
    , m_resources(StlAllocator<boost::shared_ptr<ResourceBase>>(m_allocator))
    , m_resourceManager(m_allocator)
    , m_resourceCache(m_allocator)
    , m_processorRunTimes(m_allocator)
    , m_processors(StlAllocator<boost::shared_ptr<ProcessorBase>>(m_allocator))
    , m_processorConfig(StlAllocator<ProcessorConfig>(m_allocator))
    , m_tokenRunTimes(m_allocator)
{
    // The listener is in place for the constructor's own log lines and diagnostics, and it goes
    // away when the constructor returns.
    ScopedDiagnosticsLogListener logListener(m_allocator, m_diagnostics);
    m_log.info() << "Aggregator construct";
    if (DiagnosticsListener* diagnostics = m_diagnostics.listenerFor(DF_VERSION))
        diagnostics->version("1.0");
    if (DiagnosticsListener* diagnostics = m_diagnostics.listenerFor(DF_ENUMERATIONS))
    {
        EnumerationDescriptionList enumerations{StlAllocator<EnumerationDescription>(m_allocator)};
        describeEngineEnumerations(m_allocator, enumerations);
        diagnostics->enumerations(enumerations);
    }
    DiagnosticsListener* idGeneratorDiagnostics = m_diagnostics.listenerFor(DF_ID_GENERATOR);
    if (idGeneratorDiagnostics)
        idGeneratorDiagnostics->idGeneratorInitBegin(TimeStamp::now());
    // The begin and end events around this call let a listener time how long the id generator
    // takes to initialise.
    token::initIdGenerator();
    if (idGeneratorDiagnostics)
        idGeneratorDiagnostics->idGeneratorInitEnd(TimeStamp::now());
    if (DiagnosticsListener* diagnostics = m_diagnostics.listenerFor(DF_LIFETIME))
        diagnostics->engineConstructed(TimeStamp::now());
}

Aggregator::~Aggregator()
{
    ScopedDiagnosticsLogListener logListener(m_allocator, m_diagnostics);
    m_log.info() << "Aggregator destruct";
    // The id generator is released while processors and resources still exist, because members are
    // destroyed only after this body has run.
    token::releaseIdGenerator();
    if (DiagnosticsListener* diagnostics = m_diagnostics.listenerFor(DF_LIFETIME))
        diagnostics->engineDestructing(TimeStamp::now());
}

void Aggregator::config(const DataBranch& configuration)
{
    ScopedDiagnosticsLogListener logListener(m_allocator, m_diagnostics);
    m_log.info() << "Aggregator config";
    // The lab-to-speech pointer is dropped first. If reading the settings or building the
    // configuration throws, sample rate and synthesis calls then fail their assertions instead of
    // reaching the old pipeline.
    m_labToSpeechProcessor.reset();
    DiagnosticsListener* diagnostics = m_diagnostics.listenerFor(DF_CONFIG);
    if (diagnostics)
        diagnostics->configBegin(TimeStamp::now(), configuration);

    const EngineSettings settings = config::readSettings(configuration);
    ResourceConfigList resources{StlAllocator<ResourceConfig>(m_allocator)};
    config::buildResourceConfigs(m_allocator, settings, resources);
    ProcessorConfigList processors{StlAllocator<ProcessorConfig>(m_allocator)};
    config::buildProcessorConfigs(m_allocator, settings, processors);
    // Resources are initialised before the pipeline, because processors fetch their resources from
    // m_resourceManager when they are created.
    initResources(resources);
    replacePipeline(processors);

    if (diagnostics)
        diagnostics->configEnd(TimeStamp::now());
}

void Aggregator::initResources(const ResourceConfigList& configs)
{
    // Resources fetch the ones made before them by name, so each is
    // registered as soon as it exists. Processors of the current pipeline
    // keep the resources they hold until the pipeline is replaced. A
    // resource made by an earlier configuration is taken again: its begin
    // and end calls then enclose only the lookup.
    m_resourceManager.clear();
    // The new resources are gathered apart from m_resources. If createResource throws, m_resources
    // keeps the old list, while the manager holds only those registered so far.
    Resources fresh{StlAllocator<boost::shared_ptr<ResourceBase>>(m_allocator)};
    DiagnosticsListener* diagnostics = m_diagnostics.listenerFor(DF_RESOURCE_INIT);
    for (const ResourceConfig& config : configs)
    {
        m_log.info() << "Aggregator init resource: " << config.name;
        if (diagnostics)
            diagnostics->resourceInitBegin(TimeStamp::now(), config);
        boost::shared_ptr<ResourceBase> resource = m_resourceCache.find(config, m_resourceManager);
        if (resource)
            m_log.info() << "Aggregator reuses resource: " << config.name;
        else
        {
            resource = createResource(config);
            m_resourceCache.add(config, m_resourceManager, resource);
        }
        if (diagnostics)
            diagnostics->resourceInitEnd(TimeStamp::now());
        fresh.push_back(resource);
        // Registered right away, so the next configuration in the loop can find this resource by
        // name while it is being created.
        m_resourceManager.add(resource);
    }
    // After the swap, the previous list is in fresh and is let go when fresh leaves scope, once
    // every new resource exists.
    m_resources.swap(fresh);
}

boost::shared_ptr<ResourceBase> Aggregator::createResource(const ResourceConfig& config)
{
    // The type string of the configuration picks the resource kind's run time, and that run time
    // creates the resource.
    ResourceRunTime* runTime = resource::getRunTime(enumeration::fromString<ResourceType>(config.type.c_str()));
    try
    {
        return runTime->create(config.name.c_str(), m_resourceManager, m_fileSystem, config.parameters);
    }
    catch (const DataError& error)
    {
        // The user learns which resource of which database is damaged, and
        // what to do about it.
        const std::string message = "The resource '" + std::string(config.name.view()) + "' cannot be loaded. " + error.what()
                                  + " Reinstall Veltra to repair its resource database.";
        m_log.error() << message.c_str();
        // Only a DataError is rewrapped, now with the resource's name and advice; any other
        // exception passes on unchanged.
        throw DataError(message);
    }
}

void Aggregator::commitProcessorConfig(const ProcessorConfigList& configs)
{
    ScopedDiagnosticsLogListener logListener(m_allocator, m_diagnostics);
    // Only the processors are replaced; the resources from the last config call stay in the
    // manager for the new processors to fetch.
    replacePipeline(configs);
}

void Aggregator::run(const TokenDescriptionList& input, TokenDescriptionList& output)
{
    ScopedDiagnosticsLogListener logListener(m_allocator, m_diagnostics);
    m_log.info() << "Aggregator run";
    TTS_ASSERT(m_initialProcessor);
    TTS_ASSERT(m_finalProcessor);
    // The final processor describes the tokens straight into the caller's
    // list, for this run only.
    struct OutputScope
    {
        FinalProcessor& processor;
        // The destructor clears the output pointer on return and on exception alike, so the final
        // processor never keeps the caller's list once run has ended.
        ~OutputScope() { processor.setOutput(nullptr); }
    } scope{*m_finalProcessor};
    m_finalProcessor->setOutput(&output);
    // A single TT_TEXT description with a "value" leaf is cut into text runs, just as run(const
    // char*) does. Any other input, for example two descriptions, goes through the pipeline once.
    const DataLeaf* text = isOneText(input) ? input.front().fields.tryToFindLeaf("value") : nullptr;
    if (text)
        runText(text->value.view());
    else
        runPipeline(input);
}

void Aggregator::run(const char* text)
{
    ScopedDiagnosticsLogListener logListener(m_allocator, m_diagnostics);
    m_log.info() << "Aggregator run";
    TTS_ASSERT(m_initialProcessor);
    TTS_ASSERT(m_finalProcessor);
    // Unlike the token-list run, the plain-text run also requires a lab-to-speech processor in the
    // pipeline.
    TTS_ASSERT(m_labToSpeechProcessor);
    runText(text);
}

unsigned Aggregator::getSampleFreq() const
{
    TTS_ASSERT(m_labToSpeechProcessor != NULL);
    return m_labToSpeechProcessor->getSampleFreq();
}

std::size_t Aggregator::getSpeechChunkCount() const
{
    TTS_ASSERT(m_labToSpeechProcessor != NULL);
    return m_labToSpeechProcessor->getSpeechChunkCount();
}

void Aggregator::synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes)
{
    // The word starts are collected and then thrown away; the caller gets only the bytes.
    WordStarts words;
    synthesiseSpeechChunk(index, bytes, words);
}

void Aggregator::synthesiseSpeechChunk(std::size_t index, std::vector<std::uint8_t>& bytes, WordStarts& words)
{
    TTS_ASSERT(m_labToSpeechProcessor != NULL);
    ScopedDiagnosticsLogListener logListener(m_allocator, m_diagnostics);
    m_log.info() << "Start to synthesise speech chunk: " << index << "/" << getSpeechChunkCount();
    m_labToSpeechProcessor->synthesiseSpeechChunk(index, bytes, words);
}

void Aggregator::synthesiseSpeechChunk(std::size_t index, SpeechSampleSink& sink)
{
    TTS_ASSERT(m_labToSpeechProcessor != NULL);
    ScopedDiagnosticsLogListener logListener(m_allocator, m_diagnostics);
    // This streaming form writes no log line per chunk, unlike the byte form above.
    m_labToSpeechProcessor->synthesiseSpeechChunk(index, sink);
}

void Aggregator::replacePipeline(const ProcessorConfigList& configs)
{
    // The special pointers are cleared first so that every processor is
    // destroyed at its release, and so that a pipeline left incomplete by a
    // failure below cannot be run.
    m_initialProcessor.reset();
    m_finalProcessor.reset();
    m_labToSpeechProcessor.reset();
    releasePipeline();
    // releasePipeline empties the processors and their configs in step, so both lists have to be
    // empty here.
    TTS_ASSERT(m_processors.size() == 0);
    TTS_ASSERT(m_processorConfig.size() == 0);
    for (const ProcessorConfig& config : configs)
    {
        m_log.info() << "Aggregator init processor: " << config.name;
        DiagnosticsListener* diagnostics = m_diagnostics.listenerFor(DF_PROCESSOR_INIT);
        if (diagnostics)
            diagnostics->processorInitBegin(TimeStamp::now(), config);
        ProcessorRunTime* runTime = processor::getRunTime(enumeration::fromString<ProcessorType>(config.type.c_str()));
        // The processor fetches its resources from m_resourceManager, so it relies on the
        // resources of the last initResources call.
        const boost::shared_ptr<ProcessorBase> processor =
            runTime->create(m_resourceManager, config.parameters, config.name.c_str());
        if (diagnostics)
            diagnostics->processorInitEnd(TimeStamp::now());
        m_processors.push_back(processor);
        // The config is kept at the same index as its processor, and releasePipeline erases the
        // two fronts together. If a create above throws, findSpecialProcessors is never reached
        // and the special pointers stay null.
        m_processorConfig.emplace_back(config, m_allocator);
    }
    findSpecialProcessors();
}

void Aggregator::releasePipeline()
{
    DiagnosticsListener* diagnostics = m_diagnostics.listenerFor(DF_PROCESSOR_RELEASE);
    while (!m_processors.empty())
    {
        // The name refers into the processor, so it is used only before the erase. Processors are
        // released front to back, in pipeline order.
        const String& name = m_processors.front()->name();
        m_log.info() << "Aggregator release processor: " << name;
        if (diagnostics)
            diagnostics->processorReleaseBegin(TimeStamp::now(), name.c_str());
        m_processors.erase(m_processors.begin());
        m_processorConfig.erase(m_processorConfig.begin());
        if (diagnostics)
            diagnostics->processorReleaseEnd(TimeStamp::now());
    }
}

void Aggregator::findSpecialProcessors()
{
    // The pipeline has to start with an initial processor and end with a final one. The
    // lab-to-speech processor is optional, and only the first one found is used.
    TTS_ASSERT(!m_processors.empty());
    const boost::shared_ptr<ProcessorBase>& InitialBase = m_processors.front();
    const boost::shared_ptr<ProcessorBase>& FinalBase = m_processors.back();
    TTS_ASSERT(InitialBase->type() == PT_INITIAL);
    TTS_ASSERT(FinalBase->type() == PT_FINAL);
    m_initialProcessor = boost::static_pointer_cast<InitialProcessor>(InitialBase);
    m_finalProcessor = boost::static_pointer_cast<FinalProcessor>(FinalBase);
    const auto labToSpeech = std::find_if(m_processors.begin(), m_processors.end(),
                                          [](const boost::shared_ptr<ProcessorBase>& processor) {
                                              return processor->type() == PT_LAB_TO_SPEECH;
                                          });
    if (labToSpeech != m_processors.end())
        m_labToSpeechProcessor = boost::static_pointer_cast<LabToSpeechProcessor>(*labToSpeech);
}

bool Aggregator::isOneText(const TokenDescriptionList& input)
{
    // For example, one description of type TT_TEXT qualifies, while an empty list or two texts do
    // not.
    return input.size() == 1 && input.front().type == enumeration::toString(TT_TEXT);
}

void Aggregator::runText(std::string_view text)
{
    // Every run after the first goes on with what the runs before gathered;
    // the processors are told when the text is done or a run fails.
    struct Continuation
    {
        Processors& processors;
        // Leaving the function, whether normally or by an exception, tells every processor that
        // the text is done.
        ~Continuation() { set(false); }
        void set(bool continues)
        {
            for (const boost::shared_ptr<ProcessorBase>& processor : processors)
                processor->setContinuesText(continues);
        }
    } continuation{m_processors};
    TextRuns runs(text, m_allocator);
    String run(m_allocator);
    // For a text that yields three runs, the processors are told false, true, true, and then false
    // again by the destructor.
    for (bool first = true; runs.next(run); first = false)
    {
        continuation.set(!first);
        TokenDescriptionList input{StlAllocator<TokenDescription>(m_allocator)};
        // Each run is wrapped as a one-token TT_TEXT description whose "value" leaf holds the
        // run's text.
        input.emplace_back(m_allocator, enumeration::toString(TT_TEXT)).fields.appendLeaf("value").value = run;
        runPipeline(input);
    }
}

void Aggregator::runPipeline(const TokenDescriptionList& input)
{
    DiagnosticsTokenListActionListener actionListener(m_allocator, m_diagnostics);
    // Each pass gets a new token list, and the action listener reports its token actions to
    // diagnostics.
    TokenList list(m_allocator, actionListener);
    DiagnosticsListener* runDiagnostics = m_diagnostics.listenerFor(DF_RUN);
    if (runDiagnostics)
        runDiagnostics->runBegin(TimeStamp::now());
    // Every description is queued into the initial processor before any processor runs. Each
    // processor then runs over the same list, in pipeline order.
    for (const TokenDescription& description : input)
        m_initialProcessor->queue(description);
    DiagnosticsListener* processorDiagnostics = m_diagnostics.listenerFor(DF_PROCESSOR_RUN);
    for (const boost::shared_ptr<ProcessorBase>& processor : m_processors)
    {
        if (processorDiagnostics)
            processorDiagnostics->processorRunBegin(TimeStamp::now(), processor->name().c_str());
        processor->run(list);
        if (processorDiagnostics)
            processorDiagnostics->processorRunEnd(TimeStamp::now());
    }
    // runEnd is reported only when no processor has thrown, so a failed run leaves its runBegin
    // without a runEnd.
    if (runDiagnostics)
        runDiagnostics->runEnd(TimeStamp::now());
}

} }
