#include <core/processor/normalization/unit_extraction/integer_number_extraction_processor.h>

#include <base/assert.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/processor/normalization/unit_extraction/tools/digit_groups.h>
#include <core/processor/normalization/unit_extraction/tools/number_tools.h>
#include <core/tools/parameters.h>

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
    if (m_lang == TL_RU || m_lang == TL_BE)
    {
        number_tools::NumeralWords words;
        for (TokenPtr<FragmentToken> fragment = list.findR<FragmentToken>(), next; fragment; fragment = next)
        {
            // The groups of a number written with blanks join it first, so
            // the fragment after it is found among what is left.
            const String digits = fragment->getCategory() == SC_NUMBER
                                      ? number_tools::joinDigitGroups(allocator(), list, fragment)
                                      : String(allocator());
            next = list.findR<FragmentToken>(fragment);
            if (fragment->getCategory() != SC_NUMBER)
                continue;
            if (!number_tools::numberToNumeral(allocator(), digits, NUMERAL_CATEGORY_CARDINAL, words, m_lang))
            {
                log().warning() << "The '" << digits << "' number fragment can't be converted to "
                                << "cardinal" << " numeral.";
                continue;
            }
            const TokenList::Ptr posToken = list.findL<TokenBase>(fragment);
            TTS_ASSERT(posToken != NULL && posToken->type() == TT_POSITION);
            const int position = tokenCast<PositionToken>(posToken)->getValue();
            list.addBefore(posToken, token::make<UnitStartToken>(UC_NUMERAL));
            list.addAfter(fragment, token::make<UnitEndToken>());
            for (std::size_t i = 0; i < words.size(); ++i)
            {
                if (i > 0)
                    list.addBefore(fragment, token::make<PositionToken>(position));
                list.addBefore(fragment, words[i]);
            }
            list.removeR(fragment);
        }
    }
    log().info() << "IntegerNumberExtractionProcessor end";
}

} }
