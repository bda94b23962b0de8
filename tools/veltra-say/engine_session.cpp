#include "engine_session.h"

#include <base/data_branch.h>
#include <base/string/istring_stream.h>

#include <iostream>

namespace veltra {

namespace {

using namespace tts::engine;

unsigned logMask(const Options& options)
{
    const unsigned always = SEVERITY_WARNING | SEVERITY_ERROR;
    return options.verbose ? always | SEVERITY_INFO : always;
}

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

}

EngineSession::EngineSession(DefaultAllocator& allocator, const Options& options, const std::string& databasePath)
    : m_log(allocator)
    , m_listener(allocator, std::cerr, logMask(options))
    , m_trace(options.trace ? std::make_unique<TraceListener>(std::cerr) : nullptr)
{
    m_log.addListener(m_listener);
    try
    {
        DataBranch construction(allocator, "Construction");
        OStringStream(construction.appendLeaf("ConnectionString").value) << databasePath.c_str();
        m_aggregator = std::make_unique<Aggregator>(allocator, m_trace.get(), m_trace ? TraceListener::kAllCalls : 0,
                                                    construction);

        DataBranch configuration(allocator, "Configuration");
        buildConfiguration(options, configuration);
        m_aggregator->config(configuration);
    }
    catch (...)
    {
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
