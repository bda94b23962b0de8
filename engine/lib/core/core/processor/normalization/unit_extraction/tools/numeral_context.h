#pragma once

#include <core/data/data/word_form_enums.h>
#include <core/data/token/unit_end_token.h>
#include <core/data/token/unit_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_ptr.h>

namespace tts { namespace engine {

class AllocatorBase;
class MorphologyResource;
class WordFormsDictionary;

// What the words around a number say about how it is read.
struct NumeralContext
{
    // The case the number stands in; none (0) when nothing governs it.
    Case governed = CASE_UNDEFINED;
    // The gender of the noun the number counts; none when unknown.
    Gender countedGender = GENDER_UNDEFINED;
    // A unit word right after the number, in its initial form, which takes
    // the number's agreement (процент, градус, рубль): the word forms
    // dictionary knows it as a noun. Null when there is none.
    TokenPtr<WordToken> unitWord;
};

// Finds the context of numbers: the case from the noun phrase after the
// number (its adjectives and noun, read by the morphology resource) and from
// a preposition before it (the word forms dictionary lists each preposition
// with the case it governs a number in when the noun does not tell), and
// the counted noun's gender.
class NumeralContextReader
{
public:
    // `morphology` may be null: only the word forms dictionary is asked then.
    NumeralContextReader(AllocatorBase& allocator, const WordFormsDictionary& wordForms,
                         const MorphologyResource* morphology);

    // The context of the unit from `start` to `end`; `afterOne` tells that
    // the number ends in one, so that the noun after it is singular.
    NumeralContext read(const TokenList& list, const TokenPtr<UnitStartToken>& start,
                        const TokenPtr<UnitEndToken>& end, bool afterOne) const;

private:
    Case prepositionCase(const TokenList& list, const TokenPtr<UnitStartToken>& start) const;
    // The gender of a noun the word forms dictionary lists, when the word is
    // its nominative singular.
    Gender unitGender(const String& word) const;
    void readNounPhrase(const TokenList& list, const TokenPtr<UnitEndToken>& end, bool afterOne,
                        unsigned& cases, NumeralContext& context) const;

    AllocatorBase& m_allocator;
    const WordFormsDictionary& m_wordForms;
    const MorphologyResource* m_morphology;
};

} }
