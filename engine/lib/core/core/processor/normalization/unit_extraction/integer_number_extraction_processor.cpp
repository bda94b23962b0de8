#include <core/processor/normalization/unit_extraction/integer_number_extraction_processor.h>

#include <base/assert.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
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
    if (m_lang == TL_RU)
    {
        number_tools::NumeralWords words;
        forEachToken<FragmentToken>(list, [&](const TokenPtr<FragmentToken>& fragment) {
            if (fragment->getCategory() != SC_NUMBER)
                return;
            if (!number_tools::numberToNumeral(allocator(), fragment->getValue(), NUMERAL_CATEGORY_CARDINAL, words))
            {
                log().warning() << "The '" << fragment->getValue() << "' number fragment can't be converted to "
                                << "cardinal" << " numeral.";
                return;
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
        });
    }
    log().info() << "IntegerNumberExtractionProcessor end";
}

} }
