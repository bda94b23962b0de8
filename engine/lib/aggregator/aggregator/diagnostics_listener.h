#pragma once

#include <aggregator/enumeration_description.h>
#include <aggregator/time_stamp.h>
#include <base/log/severity_type.h>
#include <core/data/token_description.h>
#include <core/processor/processor_config.h>
#include <core/resource/resource_config.h>

#include <cstdint>

namespace tts { namespace engine {

class DataBranch;

// Which diagnostics calls an aggregator makes; each bit enables the listener
// operations named after it.
enum DiagnosticsFlag
{
    DF_VERSION = 0x2,
    DF_ENUMERATIONS = 0x4,
    DF_ID_GENERATOR = 0x8,
    DF_RESOURCE_INIT = 0x10,
    DF_PROCESSOR_INIT = 0x40,
    DF_PROCESSOR_RELEASE = 0x80,
    DF_LIFETIME = 0x100,
    DF_CONFIG = 0x200,
    DF_RUN = 0x400,
    DF_PROCESSOR_RUN = 0x800,
    DF_TOKEN_ADDED = 0x1000,
    DF_TOKEN_REMOVED = 0x2000,
    DF_LOG = 0x8000
};

// A token as diagnostics report it: its id beside its description.
struct TokenDescriptionWithId
{
    std::uint64_t id;
    TokenDescription description;
};

// Watches an aggregator at work: its life cycle, configuration, the making
// and release of resources and processors, runs, token list edits and log
// messages. Every operation does nothing unless a host overrides it; timed
// operations receive the local time of the call first.
class DiagnosticsListener
{
public:
    virtual ~DiagnosticsListener() = default;

    virtual void version(const char* version) {}
    virtual void enumerations(const EnumerationDescriptionList& enumerations) {}
    virtual void idGeneratorInitBegin(const TimeStamp& time) {}
    virtual void idGeneratorInitEnd(const TimeStamp& time) {}
    virtual void engineConstructed(const TimeStamp& time) {}
    virtual void engineDestructing(const TimeStamp& time) {}
    virtual void configBegin(const TimeStamp& time, const DataBranch& configuration) {}
    virtual void configEnd(const TimeStamp& time) {}
    virtual void resourceInitBegin(const TimeStamp& time, const ResourceConfig& config) {}
    virtual void resourceInitEnd(const TimeStamp& time) {}
    virtual void processorInitBegin(const TimeStamp& time, const ProcessorConfig& config) {}
    virtual void processorInitEnd(const TimeStamp& time) {}
    virtual void processorReleaseBegin(const TimeStamp& time, const char* name) {}
    virtual void processorReleaseEnd(const TimeStamp& time) {}
    virtual void runBegin(const TimeStamp& time) {}
    virtual void runEnd(const TimeStamp& time) {}
    virtual void processorRunBegin(const TimeStamp& time, const char* name) {}
    virtual void processorRunEnd(const TimeStamp& time) {}
    // `afterId` names the token the new one follows; null when it is first.
    virtual void tokenAdded(const TimeStamp& time, const std::uint64_t* afterId, const TokenDescriptionWithId& token) {}
    virtual void tokenRemoved(const TimeStamp& time, std::uint64_t id) {}
    // `text` is the message as a log line: its header, a space and the text.
    virtual void logMessage(const TimeStamp& time, SeverityType severity, const char* text) {}
};

} }
