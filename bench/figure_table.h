#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace veltra { namespace bench {

// What a figure should be: at least or at most a bound, or at least a
// number of times the figure it is compared with.
struct Goal
{
    enum Kind
    {
        None,
        AtLeast,
        AtMost,
        TimesOther,
    };

    Kind kind = None;
    double bound = 0.0;
};

// One row of the bench's table.
struct Figure
{
    std::string name;
    // Absent when there is no value; `note` then tells why.
    std::optional<double> value;
    Goal goal;
    // The figure of today's path or of espeak-ng on the same task, and its name.
    std::string otherName;
    std::optional<double> other;
    int precision = 1;
    std::string note;
};

// `value` with `precision` digits after the point.
std::string fixedText(double value, int precision);

// True or false when the goal can be judged, nothing when there is no goal
// or a value it needs is missing.
std::optional<bool> meetsGoal(const Figure& figure);

// The figures as a Markdown table: figure, value, goal, whether it is met,
// what it is compared with, that figure, and the ratio value / other.
void printFigureTable(const std::vector<Figure>& figures, std::ostream& out);

} }
