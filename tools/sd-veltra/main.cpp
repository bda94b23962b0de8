// sd_veltra: the speech-dispatcher output module of the Veltra voices. The
// server starts it with the path of its configuration file and speaks the
// output-module protocol with it on standard input and output.
#include <sd-veltra/output_module.h>

#include <unistd.h>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    // A server that goes away is seen as the end of the input, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string configPath = argc > 1 ? argv[1] : "";
    if (argc > 2)
    {
        std::cerr << "usage: sd_veltra [CONFIGURATION_FILE]" << std::endl;
        return 2;
    }
    veltra::OutputModule module(configPath, STDIN_FILENO, STDOUT_FILENO);
    return module.run();
}
