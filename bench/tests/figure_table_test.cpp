/*
 * Tests how a figure's goal is judged and how figures are printed as a Markdown table. The cases
 * check each kind of goal at its bound and just past it, with and without a value or a figure to
 * compare with.
 */
#include "figure_table.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace veltra::bench;

namespace {

// Every figure is named "speed" and compared with "stock", so only the value, the goal and the
// other figure vary from case to case.
Figure figure(std::optional<double> value, Goal goal, std::optional<double> other = std::nullopt)
{
    Figure result;
    result.name = "speed";
    result.value = value;
    result.goal = goal;
    result.otherName = "stock";
    result.other = other;
    return result;
}

TEST(FigureTableTest, GoalsAreJudgedByTheirKind)
{
    const struct
    {
        Figure figure;
        std::optional<bool> met;
    } cases[] = {
        {figure(25000, {Goal::AtLeast, 25000}), true},
        {figure(24999, {Goal::AtLeast, 25000}), false},
        {figure(20, {Goal::AtMost, 20}), true},
        {figure(20.1, {Goal::AtMost, 20}), false},
        {figure(80, {Goal::TimesOther, 4}, 20), true},
        {figure(79, {Goal::TimesOther, 4}, 20), false},
        {figure(80, {Goal::TimesOther, 4}), std::nullopt},  // nothing to compare with
        {figure(std::nullopt, {Goal::AtMost, 0.5}), false}, // no value: stopped
        {figure(3, {}), std::nullopt},
        {figure(std::nullopt, {}), std::nullopt},
    };
    // The value that is streamed, or -1 when there is none, identifies a failing case in the test
    // output.
    for (const auto& c : cases)
        EXPECT_EQ(meetsGoal(c.figure), c.met) << (c.figure.value ? *c.figure.value : -1);
}

TEST(FigureTableTest, RowsShowValueGoalComparisonAndRatio)
{
    Figure stopped = figure(std::nullopt, {Goal::AtMost, 0.5});
    stopped.note = "stopped after 30 s";
    std::ostringstream out;
    // The row 80 against 20 gives the ratio 4.00 and meets "≥ 4 ×". The figure with no goal leaves
    // the last five columns empty. The stopped figure shows its note in place of a value and is
    // marked NO.
    printFigureTable({figure(80, {Goal::TimesOther, 4}, 20), figure(3, {}), stopped}, out);
    EXPECT_EQ(out.str(),
              "| figure | value | goal | met | compared with | its figure | ratio |\n"
              "|---|---|---|---|---|---|---|\n"
              "| speed | 80.0 | ≥ 4 × stock | yes | stock | 20.0 | 4.00 |\n"
              "| speed | 3.0 |  |  |  |  |  |\n"
              "| speed | — (stopped after 30 s) | ≤ 0.5 | NO |  |  |  |\n");
}

}
