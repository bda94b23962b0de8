#include <base/string/roman_numeral.h>

#include <iterator>

namespace tts { namespace engine {

namespace {

// The ways each place, from the units up, is written, by its digit.
const char* const kPlaces[][10] = {
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM"},
};

}

unsigned romanNumeralValue(std::string_view text)
{
    unsigned value = 0;
    for (std::size_t place = std::size(kPlaces); place-- > 0;)
    {
        // The longest way of writing a digit of this place that the text
        // starts with.
        std::size_t digit = 0;
        std::size_t length = 0;
        for (std::size_t d = 1; d < std::size(kPlaces[place]) && kPlaces[place][d]; ++d)
        {
            const std::string_view way = kPlaces[place][d];
            if (way.size() > length && text.substr(0, way.size()) == way)
            {
                digit = d;
                length = way.size();
            }
        }
        text.remove_prefix(length);
        value = value * 10 + static_cast<unsigned>(digit);
    }
    return text.empty() ? value : 0;
}

} }
