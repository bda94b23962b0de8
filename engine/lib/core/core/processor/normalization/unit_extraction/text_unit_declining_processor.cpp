#include <core/processor/normalization/unit_extraction/text_unit_declining_processor.h>

#include <core/data/data/word_form.h>
#include <core/data/token/position_token.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/normalization/unit_extraction/tools/latin_letters.h>
#include <core/processor/normalization/unit_extraction/tools/number_tools.h>
#include <core/processor/normalization/unit_extraction/tools/ordinal_reader.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core/resource/resource/morphology_resource.h>
#include <core/tools/parameters.h>

#include <vector>

namespace tts { namespace engine {

namespace {

using number_tools::Agreement;

// The reading a word of a cardinal number takes in its context. Class words
// agree with their group as the count's agreement says, in the governed case;
// the number's last word, when it has a gender (один, два), takes the counted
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

// Removes a word of a unit with the position token before it.
void removeWord(TokenList& list, const TokenPtr<WordToken>& word)
{
    const TokenList::Ptr position = list.findL(TokenBase::mask(), word, nullptr, nullptr);
    if (position && position->type() == TT_POSITION)
        list.removeR(position);
    list.removeR(word);
}

bool isClassWord(const TokenPtr<WordToken>& word)
{
    return !word->getFormsList().empty() && word->getFormsList().front().getNumber() != NUMBER_UNDEFINED;
}

// Whether a number before a noun that takes an ordinal is its ordinal: not
// when the noun agrees with it as a count, unless thousands make it a year
// (21 год and 3 года count; 2021 год and 2024 года are years).
bool isOrdinal(TokenList& list, const TokenPtr<UnitStartToken>& start, const TokenPtr<UnitEndToken>& end,
               const NumeralContext& context)
{
    return !context.countFits || number_tools::hasThousands(list, start, end);
}

}

TextUnitDecliningProcessor::TextUnitDecliningProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                       const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_wordFormsDict(parameters::resource<WordFormsDictionary>(resources, parameters, "wordFormsDict"))
    , m_morphology(parameters::optionalResource<MorphologyResource>(resources, parameters, "morphology"))
    , m_context(allocator, *m_wordFormsDict, m_morphology.get())
    , m_ordinals(allocator, *m_wordFormsDict)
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
        // A written ordinal's ending, or a Roman numeral as written, comes last.
        String written(allocator());
        if (start->getCategory() != UC_NUMERAL && !words.empty())
        {
            written = words.back()->getValue();
            removeWord(list, words.back());
            words.pop_back();
        }
        // A number whose last word has no reading is no ordinal; a word
        // without a reading has nothing to agree with.
        if (words.empty())
            return;
        const bool hasReading = !words.back()->getFormsList().empty();
        const Agreement count = number_tools::countAgreement(words.back()->getValue(), m_lang);
        if (start->getCategory() == UC_ROMAN_NUMERAL && hasReading)
        {
            readRomanNumeral(list, words, m_context.readRoman(list, start, end, count), written);
            return;
        }
        const String& ending = written;
        NumeralContext context = m_context.read(list, start, end, count);
        if (!ending.isEmpty())
            context.ordinal = true;
        else if (context.ordinal && !isOrdinal(list, start, end, context))
            context = m_context.read(list, start, end, count, false);
        if (context.ordinal && hasReading)
            readOrdinal(list, words, context, ending);
        else
            readCardinal(list, words, context, count);
    });
    log().info() << "TextUnitDecliningProcessor end";
}

void TextUnitDecliningProcessor::readCardinal(TokenList& list, const std::vector<TokenPtr<WordToken>>& words,
                                              const NumeralContext& context, const Agreement& count)
{
    for (std::size_t i = 0; i < words.size(); ++i)
    {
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
}

void TextUnitDecliningProcessor::readOrdinal(TokenList& list, const std::vector<TokenPtr<WordToken>>& words,
                                             const NumeralContext& context, const String& ending)
{
    const WordForm target = m_ordinals.target(words.back()->getValue(), context, ending);
    // The words before the ordinal's own stay as a cardinal reads them
    // (две тысячи двадцать четвёртом); a class word at the end makes one
    // word with its group (двухтысячном).
    std::size_t own = words.size() - 1;
    if (isClassWord(words.back()))
        while (own > 0 && !isClassWord(words[own - 1]))
            --own;
    for (std::size_t i = 0; i < own; ++i)
        if (!words[i]->getFormsList().empty())
            inflect(list, words[i], words[i]->getFormsList().front());
    String composed(allocator());
    const number_tools::NumeralWords group(words.begin() + own, words.end() - 1);
    if (own + 1 == words.size())
        inflect(list, words.back(), target);
    else if (m_ordinals.compose(group, words.back()->getValue(), target, composed))
    {
        for (const TokenPtr<WordToken>& word : group)
            removeWord(list, word);
        list.replace(words.back(), token::make<WordToken>(allocator(), composed, words.back()->getCase(), target));
    }
    else
    {
        // Without the parts of a round ordinal the number stays a cardinal.
        log().warning() << "Unable to compose the ordinal of '" << words.back()->getValue() << "'.";
        for (std::size_t i = own; i < words.size(); ++i)
            inflect(list, words[i], words[i]->getFormsList().front());
    }
    if (context.ordinalNoun)
    {
        WordForm nounForm = target;
        nounForm.setPartOfSpeech(POS_NOUN);
        inflect(list, context.ordinalNoun, nounForm);
    }
}

void TextUnitDecliningProcessor::readRomanNumeral(TokenList& list, const std::vector<TokenPtr<WordToken>>& words,
                                                  const NumeralContext& context, const String& written)
{
    if (context.ordinal)
    {
        readOrdinal(list, words, context, String(allocator()));
        return;
    }
    // Elsewhere the letters are said as an English word's are, each behind a
    // position token of the numeral.
    const TokenPtr<PositionToken> position = list.findL<PositionToken>(words.front());
    for (String::CharIterator it = written.charBegin(); it != written.charEnd(); ++it)
    {
        if (const char* name = latin_letters::letterName(*it))
        {
            list.addBefore(position, token::make<PositionToken>(position->getValue()));
            list.addBefore(position, token::make<WordToken>(allocator(), String(name, allocator())));
        }
    }
    for (const TokenPtr<WordToken>& word : words)
        removeWord(list, word);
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
