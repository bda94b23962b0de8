#pragma once

#include <core/data/data/word_form_enums.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_ptr.h>
#include <core/processor/normalization/unit_extraction/tools/number_tools.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class MorphologyResource;
class WordForm;
class WordFormsDictionary;

// What the words around a number say about how it is read.
struct NumeralContext
{
    // The case the number stands in; none (0) when nothing governs it.
    Case governed = CASE_UNDEFINED;
    // The gender of the noun the number counts; none when unknown.
    Gender countedGender = GENDER_UNDEFINED;
    // The number is the ordinal of a noun that takes one (в 2024 году): its
    // last word is an ordinal of the noun's gender in the singular, in the
    // `governed` case, and its other words stay as they are.
    bool ordinal = false;
    // The noun that takes an ordinal also agrees with the number as a count
    // (21 год, 3 года): the number may count it.
    bool countFits = false;
    // The noun that takes the ordinal, written in its initial form (год, as
    // «г.» is read): it shows no case and takes the ordinal's.
    TokenPtr<WordToken> ordinalNoun;
    // A unit word right after the number, in its initial form, which takes
    // the number's agreement (процент, градус, рубль): the word forms
    // dictionary knows it as a noun. Null when there is none.
    TokenPtr<WordToken> unitWord;
};

// Finds the context of numbers: the case from the noun phrase after the
// number (its adjectives and noun, read by the morphology resource) and from
// a preposition before it (the word forms dictionary lists each preposition
// with the cases it governs and the case of a bare number after it), the
// counted noun's gender, and whether the noun takes an ordinal (the word
// forms dictionary lists such nouns with a form of an ordinal).
class NumeralContextReader
{
public:
    // `morphology` may be null: the word forms dictionary reads the words
    // after a number then.
    NumeralContextReader(AllocatorBase& allocator, const WordFormsDictionary& wordForms,
                         const MorphologyResource* morphology);

    // The context of the unit from `start` to `end`; `count` is the agreement
    // of a noun the number counts. Without `ordinals` the number is read as
    // a cardinal whatever its noun.
    NumeralContext read(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                        const TokenPtr<UnitEndToken>& end, const number_tools::Agreement& count,
                        bool ordinals = true) const;

    // The context of a Roman numeral unit: an ordinal only before a noun that
    // takes one (XXI век, in the noun's case), after a noun that numbers its
    // parts (глава IV, в главе IV: in the noun's gender and case) and after a
    // name the word forms dictionary knows (Екатерине II, in the name's gender
    // and case).
    NumeralContext readRoman(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                             const TokenPtr<UnitEndToken>& end, const number_tools::Agreement& count) const;

private:
    // What the word right before a unit governs, when it is a preposition.
    struct Preposition
    {
        // The bits of its cases; all when there is no preposition.
        unsigned cases = ~0u;
        // The case of a bare number after it.
        Case numberCase = CASE_UNDEFINED;
        // The case of a year or a date after it.
        Case ordinalCase = CASE_UNDEFINED;
    };

    Preposition readPreposition(const TokenList& list, const TokenPtr<UnitStartToken>& start) const;
    // A day before a month in the genitive (1 марта) is a neuter ordinal, in
    // the case the preposition before it gives a date, else in the
    // nominative where it names the day, else in the genitive; a year right
    // after such a month (марта 2025) is a genitive ordinal. False when the
    // unit is neither.
    bool readDate(const TokenList& list, const TokenPtr<UnitStartToken>& start, const TokenPtr<UnitEndToken>& end,
                  const Preposition& preposition, NumeralContext& context) const;
    // The date names the day: a word that says so (сегодня) stands right
    // before it, or it opens the sentence and a dash follows its month.
    bool namesDay(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                  const TokenPtr<WordToken>& month) const;
    bool isMonth(const TokenList::Ptr& token) const;
    // After a noun that numbers its parts (глава IV, в главе IV) a Roman
    // numeral is the ordinal of the noun's gender (from the data) in its
    // case; false, and the context empty, when the word is no such noun.
    bool readNumberedNoun(const WordToken& word, NumeralContext& context) const;
    // The word's own readings, else the morphology's, else those the word
    // forms data gives (the forms it lists and the endings that show a case
    // or a gender).
    void readingsOf(const WordToken& word, std::vector<WordForm>& readings) const;
    bool takesOrdinal(const String& noun) const;
    // The gender of a noun the word forms dictionary lists, when the word is
    // its nominative singular.
    Gender unitGender(const String& word) const;
    // The phrase's cases: `cases` for a counted noun, `ordinalCases` for a
    // noun that takes an ordinal (0 when it is none); the noun's gender comes
    // from its readings in the cases `governs` allows.
    void readNounPhrase(const TokenList& list, const TokenPtr<UnitEndToken>& end,
                        const number_tools::Agreement& count, unsigned governs, unsigned& cases,
                        unsigned& ordinalCases, NumeralContext& context) const;

    AllocatorBase& m_allocator;
    const WordFormsDictionary& m_wordForms;
    const MorphologyResource* m_morphology;
};

} }
