/*
 * Tests the option helpers. readInteger accepts only a whole decimal text within the given bounds,
 * and otherwise leaves its output as it was. optionValue and integerOption turn a missing or
 * out-of-range value into a UsageError that names the option.
 */
#include <speech-host/command_line.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace veltra;

namespace {

TEST(CommandLine, IntegersAreReadWholeWithinTheirRange)
{
    struct Case
    {
        const char* text;
        bool read;
        long long value;
    };
    // The bounds are -10..10. "11" and "-11" fail on range. A plus sign, blanks, a decimal point,
    // hex, an exponent, a lone minus and a text too long for any integer fail on form. "007" shows
    // that leading zeros are accepted.
    const Case cases[] = {
        {"0", true, 0},      {"-10", true, -10},  {"10", true, 10},    {"007", true, 7},   {"11", false, 0},
        {"-11", false, 0},   {"+1", false, 0},    {" 1", false, 0},    {"1 ", false, 0},   {"", false, 0},
        {"-", false, 0},     {"1.0", false, 0},   {"0x1", false, 0},   {"1e1", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases)
    {
        // 42 marks an untouched output, since a rejected text must leave the value as it was.
        long long value = 42;
        EXPECT_EQ(readInteger(c.text, -10, 10, value), c.read) << c.text;
        EXPECT_EQ(value, c.read ? c.value : 42) << c.text;
    }
}

TEST(CommandLine, OptionValuesAndTheirErrors)
{
    const std::vector<std::string> arguments = {"--abort-after", "3", "--site-rate"};
    std::size_t i = 0;
    // optionValue is given the index of the option, returns the argument after it and moves i onto
    // that value, so the caller's loop skips it.
    EXPECT_EQ(optionValue(arguments, i), "3");
    EXPECT_EQ(i, 1u);
    i = 2;
    try
    {
        optionValue(arguments, i);
        ADD_FAILURE() << "a value past the end";
    }
    catch (const UsageError& e)
    {
        EXPECT_STREQ(e.what(), "option --site-rate needs a value");
    }
    // integerOption checks the bounds given per option, here 1..100, so "0" is refused even though
    // it is a well-formed integer.
    EXPECT_EQ(integerOption("--volume", "50", 1, 100), 50);
    try
    {
        integerOption("--volume", "0", 1, 100);
        ADD_FAILURE() << "a volume out of range";
    }
    catch (const UsageError& e)
    {
        EXPECT_STREQ(e.what(), "option --volume needs an integer from 1 to 100, not '0'");
    }
}

}
