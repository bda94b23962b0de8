/*
 * Writes and reads the "name value" lines a child uses to hand figures to the bench. The child
 * prints with printFigureLine; the parent parses the output and looks figures up with figureOf.
 */
#include "figure_lines.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace veltra { namespace bench {

void printFigureLine(const std::string& name, double value)
{
    // %.9g keeps nine significant digits: 0.123456789012 prints as 0.123456789.
    std::printf("%s %.9g\n", name.c_str(), value);
    // Standard output to a pipe is buffered, so each line is flushed for the reading parent.
    std::fflush(stdout);
}

FigureLines parseFigureLines(const std::string& output)
{
    FigureLines figures;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream fields(line);
        std::string name;
        double value = 0.0;
        // A later line of the same name overwrites an earlier one; fields after the value are
        // ignored.
        if (fields >> name >> value)
            figures[name] = value;
    }
    return figures;
}

double figureOf(const FigureLines& figures, const std::string& name)
{
    const auto found = figures.find(name);
    if (found == figures.end())
        throw std::runtime_error("The child process gave no figure " + name + ".");
    return found->second;
}

} }
