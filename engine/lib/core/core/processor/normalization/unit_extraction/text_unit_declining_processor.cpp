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

// The reading a word of a number takes in its context. An ordinal number
// changes its last word only (две тысячи двадцать четвёртом). Class words agree
// with their group as the count's agreement says, in the governed case; the
// number's last word, when it has a gender (один, два), takes the counted
// noun's; the others take the governed case.
WordForm readingInContext(const WordForm& reading, const NumeralContext& context, bool isLast)
{
    WordForm form = reading;
    if (context.ordinal)
    {
        if (!isLast)
            return form;
        form.setNumeralCategory(NUMERAL_CATEGORY_ORDINAL);
        form.setGender(context.countedGender);
        form.setNumber(NUMBER_SINGULAR);
        form.setCase(context.governed == CASE_UNDEFINED ? CASE_NOMINATIVE : context.governed);
        return form;
    }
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

// Whether a number before a noun that takes an ordinal is its ordinal: not
// when the number ends in a class word (двухтысячный has no words of its
// own here), nor when the noun agrees with it as a count, unless thousands
// make it a year (21 год and 3 года count; 2021 год and 2024 года are years).
bool isOrdinal(const std::vector<TokenPtr<WordToken>>& words, const NumeralContext& context)
{
    const WordToken::FormsList& lastForms = words.back()->getFormsList();
    if (lastForms.empty() || lastForms.front().getNumber() != NUMBER_UNDEFINED)
        return false;
    if (!context.countFits)
        return true;
    for (const TokenPtr<WordToken>& word : words)
        if (number_tools::isThousandsWord(word->getValue()))
            return true;
    return false;
}

}

TextUnitDecliningProcessor::TextUnitDecliningProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                       const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_wordFormsDict(parameters::resource<WordFormsDictionary>(resources, parameters, "wordFormsDict"))
    , m_morphology(parameters::optionalResource<MorphologyResource>(resources, parameters, "morphology"))
    , m_context(allocator, *m_wordFormsDict, m_morphology.get())
    , m_lang(parameters::language(parameters))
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
        const Agreement count = number_tools::countAgreement(words.back()->getValue(), m_lang);
        NumeralContext context = m_context.read(list, start, end, count);
        if (context.ordinal && !isOrdinal(words, context))
            context = m_context.read(list, start, end, count, false);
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
