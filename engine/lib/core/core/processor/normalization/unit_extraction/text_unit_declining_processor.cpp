#include <core/processor/normalization/unit_extraction/text_unit_declining_processor.h>

#include <core/data/data/word_form.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

struct PrepositionCase
{
    const char* preposition;
    Case wordCase;
};

// The case each preposition puts the number after it in.
const PrepositionCase kPrepositionCases[] = {
    {"без", CASE_GENITIVE},      {"для", CASE_GENITIVE},     {"до", CASE_GENITIVE},        {"из", CASE_GENITIVE},
    {"из-за", CASE_GENITIVE},    {"из-под", CASE_GENITIVE},  {"к", CASE_DATIVE},           {"про", CASE_ACCUSATIVE},
    {"через", CASE_ACCUSATIVE},  {"об", CASE_ACCUSATIVE},    {"над", CASE_INSTRUMENTAL},   {"перед", CASE_INSTRUMENTAL},
    {"при", CASE_PREPOSITIONAL},
};

// The case the word or mark right before a unit governs; none (0) unless it
// is a preposition of the table.
Case governedCase(const TokenList& list, const TokenPtr<UnitStartToken>& unitStart)
{
    const TokenList::Ptr previous = list.findL(TokenMask{TT_WORD, TT_PUNCTUATION_MARK}, unitStart, nullptr, nullptr);
    if (!previous || previous->type() != TT_WORD)
        return CASE_UNDEFINED;
    const String& word = tokenCast<WordToken>(previous)->getValue();
    for (const PrepositionCase& entry : kPrepositionCases)
        if (word == entry.preposition)
            return entry.wordCase;
    return CASE_UNDEFINED;
}

}

TextUnitDecliningProcessor::TextUnitDecliningProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                       const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_wordFormsDict(parameters::resource<WordFormsDictionary>(resources, parameters, "wordFormsDict"))
{
}

void TextUnitDecliningProcessor::run(TokenList& list)
{
    log().info() << "TextUnitDecliningProcessor begin";
    String inflected(allocator());
    String formText(allocator());
    forEachPair<UnitStartToken, UnitEndToken>(list, [&](const TokenPtr<UnitStartToken>& start,
                                                        const TokenPtr<UnitEndToken>& end) {
        const Case governed = governedCase(list, start);
        forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& word) {
            // A word without a reading has nothing to agree with.
            if (word->getFormsList().empty())
                return;
            WordToken::FormsList forms = word->getFormsList();
            if (governed != CASE_UNDEFINED)
                for (WordForm& form : forms)
                    if (form.getCase() != CASE_UNDEFINED)
                        form.setCase(governed);
            const WordForm& target = forms.front();
            if (m_wordFormsDict->findForm(word->getValue(), target, inflected))
            {
                list.replace(word, token::make<WordToken>(allocator(), inflected, word->getCase(), target));
                return;
            }
            target.toString(formText);
            log().warning() << "Unable to find morphonogy form for word '" << word->getValue() << "' -- '" << formText
                            << "'.";
        }, start, end);
    });
    log().info() << "TextUnitDecliningProcessor end";
}

} }
