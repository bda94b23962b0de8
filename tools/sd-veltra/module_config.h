#pragma once

#include <string>
#include <vector>

namespace veltra {

// The module's settings from its configuration file (veltra.conf), in the
// server's syntax: one "Name value" a line, the value optionally in double
// quotes, "#" starting a comment line.
//
//   VeltraDatabase PATH       the resource database
//   VeltraDefaultVoice NAME   the voice of messages whose voice and language
//                             the module does not know ("Veltra Russian")
//   VeltraLogFile PATH        where the module's messages go (standard error
//                             when not given)
//   VeltraBlockLength MS      the length of the audio blocks sent to the
//                             server, 10 to 100 milliseconds (also the most
//                             audio sent after a STOP)
struct ModuleConfig
{
    std::string database;
    std::string defaultVoice = "Veltra Russian";
    std::string logFile;
    unsigned blockLengthMs = 50;

    // What could not be read, one message a line ("line 3: ..."); the
    // setting keeps its default.
    std::vector<std::string> problems;
};

// The settings of the file at `path`; the defaults, with `defaultDatabase`
// as the database, for settings it does not give, and for a file that
// cannot be opened (named among the problems).
ModuleConfig readModuleConfig(const std::string& path, const std::string& defaultDatabase);

}
