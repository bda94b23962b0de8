#include <core/processor/normalization/unit_extraction/text_unit_declining_processor.h>

#include <core/data/data/word_form.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/normalization/unit_extraction/tools/number_tools.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core/resource/resource/morphology_resource.h>
#include <core/tools/parameters.h>

#include <vector>

namespace tts { namespace engine {

namespace {

using number_tools::Agreement;

// The reading a word of a number takes in its context. Class words agree
// with their group as the count's agreement says, in the governed case; the
// number's last word, when it has a gender (один, два), takes the counted
// noun's; the others take the governed case.
WordForm readingInContext(const WordForm& reading, const NumeralContext& context, bool isLast)
{
    WordForm form = reading;
    if (form.getNumber() != NUMBER_UNDEFINED)
    {
        const Agreement agreement =
            number_tools::governedAgreement(Agreement{form.getCase(), form.getNumber()}, context.governed);
        form.setCase(agreement.wordCase);
        form.setNumber(agreement.number);
        return form;
    }
    if (isLast && form.getGender() != GENDER_UNDEFINED && context.countedGender != GENDER_UNDEFINED)
        form.setGender(context.countedGender);
    if (context.governed != CASE_UNDEFINED && form.getCase() != CASE_UNDEFINED)
        form.setCase(context.governed);
    return form;
}

}

TextUnitDecliningProcessor::TextUnitDecliningProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                       const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_wordFormsDict(parameters::resource<WordFormsDictionary>(resources, parameters, "wordFormsDict"))
    , m_morphology(parameters::optionalResource<MorphologyResource>(resources, parameters, "morphology"))
    , m_context(allocator, *m_wordFormsDict, m_morphology.get())
{
}

void TextUnitDecliningProcessor::run(TokenList& list)
{
    log().info() << "TextUnitDecliningProcessor begin";
    std::vector<TokenPtr<WordToken>> words;
    forEachPair<UnitStartToken, UnitEndToken>(list, [&](const TokenPtr<UnitStartToken>& start,
                                                        const TokenPtr<UnitEndToken>& end) {
        words.clear();
        forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& word) { words.push_back(word); }, start, end);
        if (words.empty())
            return;
        const Agreement count = number_tools::countAgreement(words.back()->getValue());
        const NumeralContext context = m_context.read(list, start, end, count.wordCase == CASE_NOMINATIVE);
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            // A word without a reading has nothing to agree with.
            if (!words[i]->getFormsList().empty())
                inflect(list, words[i], readingInContext(words[i]->getFormsList().front(), context, i + 1 == words.size()));
        }
        if (context.unitWord)
        {
            const Agreement agreement = number_tools::governedAgreement(count, context.governed);
            WordForm form(allocator());
            form.setPartOfSpeech(POS_NOUN);
            form.setGender(context.countedGender);
            form.setCase(agreement.wordCase);
            form.setNumber(agreement.number);
            inflect(list, context.unitWord, form);
        }
    });
    log().info() << "TextUnitDecliningProcessor end";
}

void TextUnitDecliningProcessor::inflect(TokenList& list, const TokenPtr<WordToken>& word, const WordForm& target)
{
    String inflected(allocator());
    if (m_wordFormsDict->findForm(word->getValue(), target, inflected))
    {
        list.replace(word, token::make<WordToken>(allocator(), inflected, word->getCase(), target));
        return;
    }
    String formText(allocator());
    target.toString(formText);
    log().warning() << "Unable to find morphonogy form for word '" << word->getValue() << "' -- '" << formText << "'.";
}

} }
