/*
 * Writes each diagnostics call it receives as one TAB-separated text line to the stream given at
 * construction. Each override gathers its arguments as strings, escaping engine text as the token
 * dump does, and hands them to write, which puts the formatted time and the operation name in
 * front. writeInstance serves the two init calls that carry a type, a name and a parameter tree,
 * which appendLeaves flattens into path=value arguments.
 */
#include "trace_listener.h"

#include "token_dump.h"

#include <base/data_branch.h>
#include <base/enum.h>

#include <cstdio>
#include <vector>

namespace veltra {

namespace {

using namespace tts::engine;

const char kSeparator = '\t';
const char kPathSeparator = '/';

std::string escaped(const String& text)
{
    return escapeDumpValue(std::string(text.view()));
}

std::string timeText(const TimeStamp& time)
{
    // Sixteen bytes hold "HH:MM:SS.mmm" and its terminator; snprintf cuts off anything longer
    // instead of writing past the buffer.
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d.%03d", time.hour, time.minute, time.second, time.milliseconds);
    return text;
}

// Appends the leaves of `branch` and of the branches below it, as
// path=value, to `arguments`.
void appendLeaves(const DataBranch& branch, const std::string& path, std::vector<std::string>& arguments)
{
    // Leaves come before sub-branches at each level, so the root's own leaves are listed ahead of
    // any "branch/leaf=value" entries.
    for (const DataLeaf& leaf : branch.leaves())
        arguments.push_back(path + escaped(leaf.name) + '=' + escaped(leaf.value));
    // Each level extends the path with the escaped branch name and '/'; the root's name never
    // appears because callers start with an empty path.
    for (const DataBranch& child : branch.branches())
        appendLeaves(child, path + escaped(child.name()) + kPathSeparator, arguments);
}

std::string enumerationArgument(const EnumerationDescription& enumeration)
{
    std::string text = escaped(enumeration.name) + '=';
    // Values are joined by commas: enumeration A with values x and y gives "A=x,y".
    for (std::size_t i = 0; i < enumeration.values.size(); ++i)
        text += (i ? "," : "") + escaped(enumeration.values[i]);
    return text;
}

}

// Bitwise OR of the thirteen DF_ flags listed.
const int TraceListener::kAllCalls = DF_VERSION | DF_ENUMERATIONS | DF_ID_GENERATOR | DF_RESOURCE_INIT |
                                     DF_PROCESSOR_INIT | DF_PROCESSOR_RELEASE | DF_LIFETIME | DF_CONFIG | DF_RUN |
                                     DF_PROCESSOR_RUN | DF_TOKEN_ADDED | DF_TOKEN_REMOVED | DF_LOG;

TraceListener::TraceListener(std::ostream& out) : m_out(out)
{
}

void TraceListener::version(const char* version)
{
    // No time comes with this call, so it is stamped with the moment it arrives.
    write(TimeStamp::now(), "version", {escapeDumpValue(version)});
}

void TraceListener::enumerations(const EnumerationDescriptionList& enumerations)
{
    std::vector<std::string> arguments;
    for (const EnumerationDescription& enumeration : enumerations)
        arguments.push_back(enumerationArgument(enumeration));
    write(TimeStamp::now(), "enumerations", arguments);
}

void TraceListener::idGeneratorInitBegin(const TimeStamp& time)
{
    write(time, "idGeneratorInitBegin");
}

void TraceListener::idGeneratorInitEnd(const TimeStamp& time)
{
    write(time, "idGeneratorInitEnd");
}

void TraceListener::engineConstructed(const TimeStamp& time)
{
    write(time, "engineConstructed");
}

void TraceListener::engineDestructing(const TimeStamp& time)
{
    write(time, "engineDestructing");
}

void TraceListener::configBegin(const TimeStamp& time, const DataBranch& configuration)
{
    std::vector<std::string> arguments;
    appendLeaves(configuration, "", arguments);
    write(time, "configBegin", arguments);
}

void TraceListener::configEnd(const TimeStamp& time)
{
    write(time, "configEnd");
}

void TraceListener::resourceInitBegin(const TimeStamp& time, const ResourceConfig& config)
{
    writeInstance(time, "resourceInitBegin", config);
}

void TraceListener::resourceInitEnd(const TimeStamp& time)
{
    write(time, "resourceInitEnd");
}

void TraceListener::processorInitBegin(const TimeStamp& time, const ProcessorConfig& config)
{
    writeInstance(time, "processorInitBegin", config);
}

void TraceListener::processorInitEnd(const TimeStamp& time)
{
    write(time, "processorInitEnd");
}

void TraceListener::processorReleaseBegin(const TimeStamp& time, const char* name)
{
    write(time, "processorReleaseBegin", {escapeDumpValue(name)});
}

void TraceListener::processorReleaseEnd(const TimeStamp& time)
{
    write(time, "processorReleaseEnd");
}

void TraceListener::runBegin(const TimeStamp& time)
{
    write(time, "runBegin");
}

void TraceListener::runEnd(const TimeStamp& time)
{
    write(time, "runEnd");
}

void TraceListener::processorRunBegin(const TimeStamp& time, const char* name)
{
    write(time, "processorRunBegin", {escapeDumpValue(name)});
}

void TraceListener::processorRunEnd(const TimeStamp& time)
{
    write(time, "processorRunEnd");
}

void TraceListener::tokenAdded(const TimeStamp& time, const std::uint64_t* afterId, const TokenDescriptionWithId& token)
{
    // The predecessor's id is written as a number or "-" when there is none; the token reuses its
    // dump line, whose own TABs split it into several fields of this trace line.
    write(time, "tokenAdded",
          {std::to_string(token.id), afterId ? std::to_string(*afterId) : "-", tokenDumpLine(token.description)});
}

void TraceListener::tokenRemoved(const TimeStamp& time, std::uint64_t id)
{
    write(time, "tokenRemoved", {std::to_string(id)});
}

void TraceListener::logMessage(const TimeStamp& time, SeverityType severity, const char* text)
{
    // The severity's enumeration name is written as is; only the message text is escaped.
    write(time, "logMessage", {enumeration::toString(severity), escapeDumpValue(text)});
}

void TraceListener::write(const TimeStamp& time, const char* operation, const std::vector<std::string>& arguments)
{
    // A call at 09:05:03.007 for "runBegin" with no arguments gives "09:05:03.007\trunBegin\n".
    std::string line = timeText(time) + kSeparator + operation;
    for (const std::string& argument : arguments)
        line += kSeparator + argument;
    line += '\n';
    // The line is finished before this single write, so one call's text is never split across
    // several writes.
    m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

void TraceListener::writeInstance(const TimeStamp& time, const char* operation, const InstanceConfig& config)
{
    // Type and name come first, then the flattened parameter leaves, with paths relative to the
    // parameter tree's root.
    std::vector<std::string> arguments = {escaped(config.type), escaped(config.name)};
    appendLeaves(config.parameters, "", arguments);
    write(time, operation, arguments);
}

}
