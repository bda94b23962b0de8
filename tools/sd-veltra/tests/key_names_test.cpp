/*
 * Checks that keyWords turns key names and underscore-joined combinations into Russian or
 * Belarusian words, with its second argument choosing the language.
 */
#include <sd-veltra/key_names.h>

#include <sapi/platform/wide_string.h>

#include <gtest/gtest.h>

using namespace veltra;

namespace {

TEST(KeyNames, KeysAndCombinationsAreSaidAsWords)
{
    const struct
    {
        const char* key;
        const char* russian;
        const char* belarusian;
    } cases[] = {
        {"space", "пробел", "прабел"},
        {"a", "a", "a"},
        {"shift_a", "шифт a", "шыфт a"},
        {"control_alt_delete", "контрол альт удалить", "кантрол альт выдаліць"},
        {"kp-enter", "цифровая клавиатура ввод", "лічбавая клавіятура увод"},
        {"kp-5", "цифровая клавиатура 5", "лічбавая клавіятура 5"},
        {"f11", "эф 11", "эф 11"},
        {"f", "f", "f"},
        {"_", "подчёркивание", "падкрэсліванне"},
        {"shift_underscore", "шифт подчёркивание", "шыфт падкрэсліванне"},
        {"ы", "ы", "ы"},
        {"", "", ""},
    };
    // A bare "f" stays a letter while "f11" is named as a function key with its number kept as
    // digits; a lone "_" is a key of its own, not a separator; an unknown character and the empty
    // name pass through unchanged.
    for (const auto& c : cases)
    {
        // false selects Russian and true selects Belarusian.
        EXPECT_EQ(sapi::platform::WideToUtf8(keyWords(c.key, false)), c.russian) << c.key;
        EXPECT_EQ(sapi::platform::WideToUtf8(keyWords(c.key, true)), c.belarusian) << c.key;
    }
}

}
