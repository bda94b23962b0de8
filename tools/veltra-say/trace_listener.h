#pragma once

#include <aggregator/diagnostics_listener.h>

#include <ostream>
#include <string>
#include <vector>

namespace veltra {

// Prints every diagnostics call of an aggregator on a line of its own: the
// local time of the call (HH:MM:SS.mmm), the operation's name and its
// arguments, separated by TABs, each escaped as in the token dump. An added
// token is given as its id, the id of the token it follows ("-" when it is
// first) and its token dump line; a removed token as its id. A tree (the
// configuration, a resource's or processor's parameters) is given as its
// leaves, path=value, where the path joins the names of the branches below
// the root and the leaf's name with '/'. version and enumerations carry no
// time of their own and show when they arrive.
class TraceListener : public tts::engine::DiagnosticsListener
{
public:
    // The flags that select every call.
    static const int kAllCalls;

    explicit TraceListener(std::ostream& out);

    void version(const char* version) override;
    void enumerations(const tts::engine::EnumerationDescriptionList& enumerations) override;
    void idGeneratorInitBegin(const tts::engine::TimeStamp& time) override;
    void idGeneratorInitEnd(const tts::engine::TimeStamp& time) override;
    void engineConstructed(const tts::engine::TimeStamp& time) override;
    void engineDestructing(const tts::engine::TimeStamp& time) override;
    void configBegin(const tts::engine::TimeStamp& time, const tts::engine::DataBranch& configuration) override;
    void configEnd(const tts::engine::TimeStamp& time) override;
    void resourceInitBegin(const tts::engine::TimeStamp& time, const tts::engine::ResourceConfig& config) override;
    void resourceInitEnd(const tts::engine::TimeStamp& time) override;
    void processorInitBegin(const tts::engine::TimeStamp& time, const tts::engine::ProcessorConfig& config) override;
    void processorInitEnd(const tts::engine::TimeStamp& time) override;
    void processorReleaseBegin(const tts::engine::TimeStamp& time, const char* name) override;
    void processorReleaseEnd(const tts::engine::TimeStamp& time) override;
    void runBegin(const tts::engine::TimeStamp& time) override;
    void runEnd(const tts::engine::TimeStamp& time) override;
    void processorRunBegin(const tts::engine::TimeStamp& time, const char* name) override;
    void processorRunEnd(const tts::engine::TimeStamp& time) override;
    void tokenAdded(const tts::engine::TimeStamp& time, const std::uint64_t* afterId,
                    const tts::engine::TokenDescriptionWithId& token) override;
    void tokenRemoved(const tts::engine::TimeStamp& time, std::uint64_t id) override;
    void logMessage(const tts::engine::TimeStamp& time, tts::engine::SeverityType severity, const char* text) override;

private:
    // Arguments are written as given: callers escape what needs it.
    void write(const tts::engine::TimeStamp& time, const char* operation,
               const std::vector<std::string>& arguments = {});
    void writeInstance(const tts::engine::TimeStamp& time, const char* operation,
                       const tts::engine::InstanceConfig& config);

    std::ostream& m_out;
};

}
