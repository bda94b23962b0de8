/*
 * Maps a server key name to spoken words: keyWords splits a combination at underscores and
 * partWords turns each part into words through the named-key table, the keypad prefix or the
 * function-key form, else the part's own characters. The bool language flag picks the Belarusian
 * column of the table and indexes the two-entry arrays, where 0 is Russian and 1 Belarusian.
 */
#include <sd-veltra/key_names.h>

#include <sapi/platform/wide_string.h>

#include <string_view>

namespace veltra {

namespace {

struct KeyWord
{
    std::string_view key;
    const wchar_t* russian;
    const wchar_t* belarusian;
};

// The server's key names (its KEY command) and what the voices call them.
constexpr KeyWord kKeyWords[] = {
    {"space", L"пробел", L"прабел"},
    {"underscore", L"подчёркивание", L"падкрэсліванне"},
    {"double-quote", L"кавычки", L"двукоссе"},
    {"alt", L"альт", L"альт"},
    {"control", L"контрол", L"кантрол"},
    {"hyper", L"гипер", L"гіпер"},
    {"meta", L"мета", L"мета"},
    {"shift", L"шифт", L"шыфт"},
    {"super", L"супер", L"супер"},
    {"backspace", L"забой", L"забой"},
    {"break", L"брейк", L"брэйк"},
    {"delete", L"удалить", L"выдаліць"},
    {"down", L"вниз", L"уніз"},
    {"end", L"конец", L"канец"},
    {"enter", L"ввод", L"увод"},
    {"return", L"ввод", L"увод"},
    {"escape", L"эскейп", L"эскейп"},
    {"home", L"начало", L"пачатак"},
    {"insert", L"вставка", L"устаўка"},
    {"left", L"влево", L"улева"},
    {"right", L"вправо", L"управа"},
    {"up", L"вверх", L"уверх"},
    {"menu", L"меню", L"меню"},
    {"next", L"страница вниз", L"старонка ўніз"},
    {"prior", L"страница вверх", L"старонка ўверх"},
    {"num-lock", L"нам лок", L"нам лок"},
    {"caps-lock", L"капс лок", L"капс лок"},
    {"scroll-lock", L"скролл лок", L"скрол лок"},
    {"pause", L"пауза", L"паўза"},
    {"print", L"печать", L"друк"},
    {"tab", L"табуляция", L"табуляцыя"},
    {"window", L"виндовс", L"віндоўс"},
};

constexpr std::string_view kKeypadPrefix = "kp-";
constexpr const wchar_t* kKeypad[] = {L"цифровая клавиатура", L"лічбавая клавіятура"};
// Function keys: "f" and a number.
constexpr const wchar_t* kFunctionKey[] = {L"эф", L"эф"};

std::wstring partWords(std::string_view part, bool belarusian)
{
    for (const KeyWord& word : kKeyWords)
        if (part == word.key)
            return belarusian ? word.belarusian : word.russian;
    // A keypad key is the keypad words plus the words of the rest, looked up again, e.g.
    // "kp-enter" gives the keypad words and the enter word; a bare "kp-" is too short and is kept
    // as it stands.
    if (part.size() > kKeypadPrefix.size() && part.substr(0, kKeypadPrefix.size()) == kKeypadPrefix)
        return std::wstring(kKeypad[belarusian]) + L" " + partWords(part.substr(kKeypadPrefix.size()), belarusian);
    // Only "f" followed by digits counts, e.g. "f12" becomes the function-key word and "12"; "f"
    // alone or "fx" falls through and is kept as it stands.
    if (part.size() >= 2 && part[0] == 'f' && part.find_first_not_of("0123456789", 1) == std::string_view::npos)
        return std::wstring(kFunctionKey[belarusian]) + L" " + sapi::platform::Utf8ToWide(part.substr(1));
    return sapi::platform::Utf8ToWide(part);
}

}

std::wstring keyWords(const std::string& key, bool belarusian)
{
    // "_" joins the keys of a combination, unless it is the key itself.
    if (key == "_")
        return partWords("underscore", belarusian);
    std::wstring words;
    std::size_t start = 0;
    // Running while start <= size handles the part after the last underscore; empty parts from
    // doubled or edge underscores are skipped, e.g. "control__a" gives just "control" and "a".
    while (start <= key.size())
    {
        std::size_t end = key.find('_', start);
        if (end == std::string::npos)
            end = key.size();
        if (end > start)
        {
            if (!words.empty())
                words.push_back(L' ');
            words += partWords(std::string_view(key).substr(start, end - start), belarusian);
        }
        start = end + 1;
    }
    return words;
}

}
