#pragma once

#include <map>
#include <string>

namespace veltra { namespace bench {

// Figures a child process hands to the bench: one "name value" line each
// on its standard output.
using FigureLines = std::map<std::string, double>;

void printFigureLine(const std::string& name, double value);

// The figures of the lines; lines that are no "name number" are skipped.
FigureLines parseFigureLines(const std::string& output);

// The figure `name`; std::runtime_error when the child gave none.
double figureOf(const FigureLines& figures, const std::string& name);

} }
