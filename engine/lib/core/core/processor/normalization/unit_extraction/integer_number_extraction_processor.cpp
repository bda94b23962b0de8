/*
 * Reads integers and, for Russian, Roman numerals as numeral words in Russian and Belarusian text.
 * run walks the fragments: it joins a number's digit groups, converts the digits into cardinal
 * words, appends a written ordinal ending when one follows, and hands the result to replaceByUnit.
 * replaceByUnit wraps the words in a unit and removes the fragment. It requires a position token
 * right before the fragment, which it asserts.
 */
#include <core/processor/normalization/unit_extraction/integer_number_extraction_processor.h>

#include <base/assert.h>
#include <base/string/roman_numeral.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/processor/normalization/unit_extraction/tools/digit_groups.h>
#include <core/processor/normalization/unit_extraction/tools/number_tools.h>
#include <core/processor/normalization/unit_extraction/tools/written_ordinal.h>
#include <core/tools/parameters.h>

#include <string>

namespace tts { namespace engine {

IntegerNumberExtractionProcessor::IntegerNumberExtractionProcessor(AllocatorBase& allocator, ResourceManager&,
                                                                   const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_lang(parameters::language(parameters))
{
}

void IntegerNumberExtractionProcessor::run(TokenList& list)
{
    log().info() << "IntegerNumberExtractionProcessor begin";
    // In other languages the fragments pass through unchanged.
    if (m_lang == TL_RU || m_lang == TL_BE)
    {
        number_tools::NumeralWords words;
        // The next fragment is chosen before replaceByUnit removes the current one.
        for (TokenPtr<FragmentToken> fragment = list.findR<FragmentToken>(), next; fragment; fragment = next)
        {
            // The groups of a number written with blanks join it first, so
            // the fragment after it is found among what is left.
            const String digits = fragment->getCategory() == SC_NUMBER
                                      ? number_tools::joinDigitGroups(allocator(), list, fragment)
                                      : String(allocator());
            next = list.findR<FragmentToken>(fragment);
            // Roman numerals and written ordinals are read in Russian.
            if (fragment->getCategory() == SC_ENGLISH_LETTER && m_lang == TL_RU)
                readRomanNumeral(list, fragment, words);
            if (fragment->getCategory() != SC_NUMBER)
                continue;
            // A number that cannot be converted stays a fragment, with a warning.
            if (!number_tools::numberToNumeral(allocator(), digits, NUMERAL_CATEGORY_CARDINAL, words, m_lang))
            {
                log().warning() << "The '" << digits << "' number fragment can't be converted to "
                                << "cardinal" << " numeral.";
                continue;
            }
            // A written ordinal's ending goes last into its unit, for the
            // declining to read.
            const String ending = m_lang == TL_RU ? number_tools::takeOrdinalEnding(allocator(), list, fragment)
                                                  : String(allocator());
            if (!ending.isEmpty())
                words.push_back(token::make<WordToken>(allocator(), ending));
            next = list.findR<FragmentToken>(fragment);
            replaceByUnit(list, fragment, ending.isEmpty() ? UC_NUMERAL : UC_ORDINAL_NUMERAL, words);
        }
    }
    log().info() << "IntegerNumberExtractionProcessor end";
}

void IntegerNumberExtractionProcessor::readRomanNumeral(TokenList& list, const TokenPtr<FragmentToken>& fragment,
                                                        number_tools::NumeralWords& words)
{
    // A value of 0 is treated as not a numeral and leaves the fragment alone. A nonzero value such
    // as 14 is converted through its decimal digits.
    const unsigned value = romanNumeralValue(fragment->getValue().view());
    if (value == 0 || !number_tools::numberToNumeral(allocator(), String(std::to_string(value).c_str(), allocator()),
                                                     NUMERAL_CATEGORY_CARDINAL, words, m_lang))
        return;
    // The original letters go into the unit last, after the numeral words.
    words.push_back(token::make<WordToken>(allocator(), fragment->getValue()));
    replaceByUnit(list, fragment, UC_ROMAN_NUMERAL, words);
}

void IntegerNumberExtractionProcessor::replaceByUnit(TokenList& list, const TokenPtr<FragmentToken>& fragment,
                                                     UnitCategory category, const number_tools::NumeralWords& words)
{
    const TokenList::Ptr posToken = list.findL<TokenBase>(fragment);
    TTS_ASSERT(posToken != NULL && posToken->type() == TT_POSITION);
    const int position = tokenCast<PositionToken>(posToken)->getValue();
    // The unit opens before the position token, so the position falls inside the unit.
    list.addBefore(posToken, token::make<UnitStartToken>(category));
    list.addAfter(fragment, token::make<UnitEndToken>());
    // Every word after the first gets its own copy of the position. The words "двадцать", "один"
    // become position, "двадцать", position, "один".
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        if (i > 0)
            list.addBefore(fragment, token::make<PositionToken>(position));
        list.addBefore(fragment, words[i]);
    }
    list.removeR(fragment);
}

} }
