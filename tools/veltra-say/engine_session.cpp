/*
 * Hosts the engine for veltra-say. The constructor attaches a standard-error listener to the log,
 * picks an optional diagnostics watcher, builds the aggregator on the database path, then
 * configures it from the options. The listener is attached first and detached last, after the
 * aggregator is destroyed. This holds both in the destructor and when the constructor throws. The
 * aggregator gets the watcher as a raw pointer, and the watcher is declared before it, so the
 * watcher is destroyed after it.
 */
#include "engine_session.h"
#include "trace_listener.h"
#include "word_dump.h"

#include <base/data_branch.h>
#include <base/string/istring_stream.h>

#include <iostream>

namespace veltra {

namespace {

using namespace tts::engine;

// Warnings and errors always pass the mask; information passes only with --verbose.
unsigned logMask(const Options& options)
{
    const unsigned always = SEVERITY_WARNING | SEVERITY_ERROR;
    return options.verbose ? always | SEVERITY_INFO : always;
}

// Language goes at the top level, Pipeline and UseMorphForSynt under Developer, and SpeakPunc
// under User. Rate and Pitch are added under User only when their text is non-empty.
void buildConfiguration(const Options& options, DataBranch& tree)
{
    OStringStream(tree.appendLeaf("Language").value) << options.language.c_str();
    DataBranch& developer = tree.appendBranch("Developer");
    OStringStream(developer.appendLeaf("Pipeline").value) << options.pipeline.c_str();
    OStringStream(developer.appendLeaf("UseMorphForSynt").value) << options.morphology;
    DataBranch& user = tree.appendBranch("User");
    OStringStream(user.appendLeaf("SpeakPunc").value) << options.speakPunctuation;
    if (!options.rate.empty())
        OStringStream(user.appendLeaf("Rate").value) << options.rate.c_str();
    if (!options.pitch.empty())
        OStringStream(user.appendLeaf("Pitch").value) << options.pitch.c_str();
}

// The listener the options ask for, and the calls it needs; none without
// --trace or --dump words.
std::unique_ptr<DiagnosticsListener> makeWatcher(const Options& options, int& flags)
{
    // --trace takes precedence over --dump words, since only one watcher is made.
    if (options.trace)
    {
        flags = TraceListener::kAllCalls;
        return std::make_unique<TraceListener>(std::cerr);
    }
    if (options.dump == DumpKind::Words)
    {
        flags = WordDumpListener::kCalls;
        return std::make_unique<WordDumpListener>(stdout);
    }
    flags = 0;
    return nullptr;
}

}

EngineSession::EngineSession(DefaultAllocator& allocator, const Options& options, const std::string& databasePath)
    : m_log(allocator)
    , m_listener(allocator, std::cerr, logMask(options))
{
    m_log.addListener(m_listener);
    try
    {
        int flags = 0;
        m_watcher = makeWatcher(options, flags);
        DataBranch construction(allocator, "Construction");
        OStringStream(construction.appendLeaf("ConnectionString").value) << databasePath.c_str();
        // The flags tell the aggregator which diagnostics calls to send; they are 0 when there is
        // no watcher.
        m_aggregator = std::make_unique<Aggregator>(allocator, m_watcher.get(), flags, construction);

        DataBranch configuration(allocator, "Configuration");
        buildConfiguration(options, configuration);
        m_aggregator->config(configuration);
    }
    catch (...)
    {
        // The aggregator is destroyed while the listener is still attached, and then the exception
        // is rethrown.
        m_aggregator.reset();
        m_log.remListener(m_listener);
        throw;
    }
}

EngineSession::~EngineSession()
{
    m_aggregator.reset();
    m_log.remListener(m_listener);
}

}
