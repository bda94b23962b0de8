#pragma once

namespace veltra {

// Where the engine's log goes in a command-line tool that speaks through the
// engine object.
//
// The front-end's engine host writes every engine message twice: to standard
// output and to the debugger channel, and it does so until the process ends
// (the aggregator logs its destruction). A tool needs standard output for its
// own output (a WAV stream, events) and shows the engine's warnings and
// errors only, information too when asked. So, from install() to the end of
// the process: the messages the engine writes to std::cout go to standard
// error, filtered by severity, and the debugger channel is off. The tool
// writes its own standard output through the C stream `stdout`, which the
// route leaves alone.
class EngineLogRoute
{
public:
    // Installs the route, on the first call only: later calls change
    // nothing. Call it before the first engine object is made, so that the
    // route outlives the engine host.
    static void install(bool showInformation);
};

}
