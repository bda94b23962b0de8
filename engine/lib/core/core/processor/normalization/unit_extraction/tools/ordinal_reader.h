#pragma once

#include <core/data/data/word_form.h>
#include <core/processor/normalization/unit_extraction/tools/numeral_context.h>

namespace tts { namespace engine {

class AllocatorBase;
class String;
class WordFormsDictionary;

// Chooses the form of an ordinal number (the ordinal of its last word, by
// gender, number and case) and spells the ordinal of a number that ends in a
// class word, from the word forms dictionary.
class OrdinalReader
{
public:
    OrdinalReader(AllocatorBase& allocator, const WordFormsDictionary& wordForms);

    // The form of the ordinal of `lastWord` (a number's last word, in its
    // initial form) in `context`: the counted noun's gender (masculine when
    // there is none), singular, the governed case (else the nominative).
    // With a written `ending` (5-й, 21-м), of the forms spelled with it the
    // one of the noun's gender and the governed case, else of the gender,
    // else the plural of a round number (1990-е, the decades), else of the
    // case, else the first.
    WordForm target(const String& lastWord, const NumeralContext& context, const String& ending) const;

    // The one word of the ordinal of a group and its class word, as
    // двухтысячном (two, тысяча) or миллионный (один, миллион: one of a class
    // is the class word alone): the group's words' parts and the class word's
    // ordinal in `target`'s form. False when the dictionary lacks a part.
    bool compose(const number_tools::NumeralWords& group, const String& classWord, const WordForm& target, String& out) const;

private:
    bool findOrdinal(const String& word, Gender gender, Number number, Case c, String& out) const;

    AllocatorBase& m_allocator;
    const WordFormsDictionary& m_wordForms;
};

} }
