/*
 * Renders figures as a Markdown table. meetsGoal judges each row, and goalText and valueText
 * format its cells with the row's precision.
 */
#include "figure_table.h"

#include <cstdio>

namespace veltra { namespace bench {

std::string fixedText(double value, int precision)
{
    char text[64];
    // For example, 12.34 with precision 1 gives "12.3".
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    return text;
}

namespace {

std::string goalText(const Figure& figure)
{
    switch (figure.goal.kind)
    {
    case Goal::AtLeast:
        return "≥ " + fixedText(figure.goal.bound, figure.precision);
    case Goal::AtMost:
        return "≤ " + fixedText(figure.goal.bound, figure.precision);
    case Goal::TimesOther:
        // The multiple has no decimals: bound 10 and otherName "x" give "≥ 10 × x".
        return "≥ " + fixedText(figure.goal.bound, 0) + " × " + figure.otherName;
    case Goal::None:
        break;
    }
    return "";
}

std::string valueText(const Figure& figure)
{
    // A missing value shows as a dash, with its note in brackets.
    std::string text = figure.value ? fixedText(*figure.value, figure.precision) : "—";
    if (!figure.note.empty())
        text += " (" + figure.note + ")";
    return text;
}

}

std::optional<bool> meetsGoal(const Figure& figure)
{
    if (!figure.value)
        return figure.goal.kind == Goal::None ? std::nullopt : std::optional<bool>(false);
    switch (figure.goal.kind)
    {
    case Goal::AtLeast:
        return *figure.value >= figure.goal.bound;
    case Goal::AtMost:
        return *figure.value <= figure.goal.bound;
    case Goal::TimesOther:
        if (!figure.other)
            return std::nullopt;
        // For example, value 30, bound 10 and other 2.5 give 30 ≥ 25: met.
        return *figure.value >= figure.goal.bound * *figure.other;
    case Goal::None:
        break;
    }
    return std::nullopt;
}

void printFigureTable(const std::vector<Figure>& figures, std::ostream& out)
{
    out << "| figure | value | goal | met | compared with | its figure | ratio |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const Figure& figure : figures)
    {
        const std::optional<bool> met = meetsGoal(figure);
        // The ratio cell is empty when either value is missing or the other is 0; otherwise it has
        // two decimals.
        out << "| " << figure.name << " | " << valueText(figure) << " | " << goalText(figure) << " | "
            << (met ? (*met ? "yes" : "NO") : "") << " | " << (figure.other ? figure.otherName : "") << " | "
            << (figure.other ? fixedText(*figure.other, figure.precision) : "") << " | "
            << (figure.other && figure.value && *figure.other != 0.0 ? fixedText(*figure.value / *figure.other, 2) : "")
            << " |\n";
    }
}

} }
