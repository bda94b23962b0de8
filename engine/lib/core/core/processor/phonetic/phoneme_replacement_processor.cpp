#include <core/processor/phonetic/phoneme_replacement_processor.h>

#include <core/data/data/phoneme.h>
#include <core/data/token/word_start_token.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

namespace {

// A consonant c before n becomes `becomes`, and n becomes `nextBecomes`
// unless that is PH_UNDEFINED. The first matching row wins.
struct PairRule
{
    Phoneme c;
    Phoneme n;
    Phoneme becomes;
    Phoneme nextBecomes;
};

const PairRule kPairRules[] = {
    // Softness passes to the consonant before a soft one.
    {PH_F, PH_SS, PH_FF, PH_UNDEFINED},
    {PH_D, PH_DD, PH_DD, PH_UNDEFINED},
    {PH_S, PH_SS, PH_SS, PH_UNDEFINED},
    {PH_T, PH_TT, PH_TT, PH_UNDEFINED},
    {PH_Z, PH_ZZ, PH_ZZ, PH_UNDEFINED},
    {PH_N, PH_NN, PH_NN, PH_UNDEFINED},
    {PH_P, PH_PP, PH_PP, PH_UNDEFINED},
    {PH_R, PH_RR, PH_RR, PH_UNDEFINED},
    {PH_G, PH_GG, PH_GG, PH_UNDEFINED},
    {PH_K, PH_KK, PH_KK, PH_UNDEFINED},
    {PH_SH, PH_SCH, PH_SCH, PH_UNDEFINED},
    {PH_V, PH_VV, PH_VV, PH_UNDEFINED},
    {PH_B, PH_BB, PH_BB, PH_UNDEFINED},
    {PH_F, PH_FF, PH_FF, PH_UNDEFINED},
    {PH_M, PH_MM, PH_MM, PH_UNDEFINED},
    {PH_H, PH_HH, PH_HH, PH_UNDEFINED},
    {PH_N, PH_ZZ, PH_NN, PH_UNDEFINED},
    // Place passes to the consonant before.
    {PH_TT, PH_C, PH_C, PH_UNDEFINED},
    {PH_S, PH_SH, PH_SH, PH_UNDEFINED},
    {PH_Z, PH_ZH, PH_ZH, PH_UNDEFINED},
    {PH_N, PH_CH, PH_NN, PH_UNDEFINED},
    {PH_N, PH_SCH, PH_NN, PH_UNDEFINED},
    {PH_Z, PH_CH, PH_SCH, PH_SCH},
    {PH_Z, PH_TT, PH_S, PH_UNDEFINED},
    {PH_Z, PH_T, PH_S, PH_UNDEFINED},
};

// What an unstressed vowel becomes after a soft consonant, after a hard
// consonant, and after anything else (a vowel, or nothing).
struct VowelReduction
{
    Phoneme vowel;
    Phoneme afterSoft;
    Phoneme afterHard;
    Phoneme otherwise;
};

// The first vowel before the stress, unless it is the group's first vowel.
const VowelReduction kFirstPreStressReductions[] = {{PH_E, PH_I, PH_Y, PH_E}};
// The second vowel before the stress when it is the group's first vowel.
const VowelReduction kGroupInitialReductions[] = {{PH_U, PH_UR, PH_UR, PH_UR}};
// The second vowel before the stress otherwise, and the first after it.
const VowelReduction kReductions[] = {
    {PH_A, PH_AE, PH_AY, PH_A}, {PH_E, PH_AE, PH_AY, PH_E}, {PH_I, PH_AE, PH_AY, PH_I},
    {PH_Y, PH_AE, PH_AY, PH_Y}, {PH_U, PH_UR, PH_UR, PH_UR},
};

const PairRule* findPairRule(Phoneme c, Phoneme n)
{
    for (const PairRule& rule : kPairRules)
        if (rule.c == c && rule.n == n)
            return &rule;
    return nullptr;
}

// The hard counterpart of a consonant, or the phoneme itself when it has none.
Phoneme hardOf(Phoneme phoneme)
{
    const Phoneme hard = phoneme::getHardConsonant(phoneme);
    return hard == PH_UNDEFINED ? phoneme : hard;
}

TokenPtr<PhonemeToken> replacePhoneme(TokenList& list, const TokenPtr<PhonemeToken>& token, Phoneme phoneme)
{
    return list.replace(token, token::make<PhonemeToken>(phoneme));
}

// Whether the phoneme after `phoneme` belongs to the same word: no word end
// comes first.
bool isFollowedInWord(const TokenList& list, const TokenPtr<PhonemeToken>& phoneme,
                      const TokenPtr<AccentGroupEndToken>& end)
{
    const TokenList::Ptr after = list.findR(TokenMask{TT_WORD_END, TT_PHONEME}, phoneme, TokenList::Ptr(), end);
    return after && after->type() == TT_PHONEME;
}

template <std::size_t N>
void reduceVowel(TokenList& list, const TokenPtr<AccentGroupStartToken>& start, const TokenPtr<PhonemeToken>& vowel,
                 const VowelReduction (&reductions)[N])
{
    for (const VowelReduction& reduction : reductions)
    {
        if (reduction.vowel != vowel->getValue())
            continue;
        const TokenPtr<PhonemeToken> before = list.findL<PhonemeToken>(vowel, start);
        const Phoneme p = before ? before->getValue() : PH_UNDEFINED;
        const Phoneme reduced = p == PH_UNDEFINED            ? reduction.otherwise
                                : phoneme::isSoftConsonant(p) ? reduction.afterSoft
                                : phoneme::isHardConsonant(p) ? reduction.afterHard
                                                              : reduction.otherwise;
        if (reduced != reduction.vowel)
            replacePhoneme(list, vowel, reduced);
        return;
    }
}

}

PhonemeReplacementProcessor::PhonemeReplacementProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                         const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_preserveDoubleConsonantsDict(
          parameters::resource<SimpleDictionary>(resources, parameters, "PreserveDoubleConsonantsDictDb"))
{
}

void PhonemeReplacementProcessor::run(TokenList& list)
{
    log().info() << "PhonemeReplacementProcessor begin";
    forEachPair<AccentGroupStartToken, AccentGroupEndToken>(
        list, [&](const TokenPtr<AccentGroupStartToken>& start, const TokenPtr<AccentGroupEndToken>& end) {
            reduceVowels(list, start, replaceConsonants(list, start, end));
        });
    log().info() << "PhonemeReplacementProcessor end";
}

PhonemeReplacementProcessor::GroupVowels
PhonemeReplacementProcessor::replaceConsonants(TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                                               const TokenPtr<AccentGroupEndToken>& end) const
{
    GroupVowels vowels;
    const auto noteVowel = [&](const TokenPtr<PhonemeToken>& token, Phoneme value) {
        if (!phoneme::isVowel(value))
            return;
        if (phoneme::isStressedVowel(value))
            vowels.stressed.setPosition(vowels.tokens.size());
        vowels.tokens.push_back(token);
    };

    TokenPtr<PhonemeToken> cur = list.findR<PhonemeToken>(nullptr, start, end);
    while (cur)
    {
        TokenPtr<PhonemeToken> next = list.findR<PhonemeToken>(cur, start, end);
        const Phoneme c = cur->getValue();
        if (!next)
        {
            // The group's last phoneme takes part in no pair, but a final
            // vowel still counts for the reduction: a group ending in its
            // stressed vowel has its stress, and a final vowel right after
            // the stress is reduced.
            noteVowel(cur, c);
            break;
        }
        const Phoneme n = next->getValue();
        if (const PairRule* rule = findPairRule(c, n))
        {
            cur = replacePhoneme(list, cur, rule->becomes);
            if (rule->nextBecomes != PH_UNDEFINED)
                next = replacePhoneme(list, next, rule->nextBecomes);
        }
        noteVowel(cur, c);
        cur = isFollowedInWord(list, cur, end) ? simplifyInWord(list, start, end, cur, next, c, n) : next;
    }
    return vowels;
}

TokenPtr<PhonemeToken> PhonemeReplacementProcessor::simplifyInWord(TokenList& list,
                                                                   const TokenPtr<AccentGroupStartToken>& start,
                                                                   const TokenPtr<AccentGroupEndToken>& end,
                                                                   const TokenPtr<PhonemeToken>& cur,
                                                                   const TokenPtr<PhonemeToken>& next, Phoneme c,
                                                                   Phoneme n) const
{
    if (c == PH_S && n == PH_CH)
    {
        const TokenPtr<PhonemeToken> sch = replacePhoneme(list, cur, PH_SCH);
        list.removeR(next);
        return list.findR<PhonemeToken>(sch, start, end);
    }
    if (phoneme::isConsonant(c) && hardOf(c) == hardOf(n) && !preservesDoubleConsonants(list, start, cur))
    {
        // The first of two equal consonants goes; the second is not paired again.
        list.removeR(cur);
        return list.findR<PhonemeToken>(next, start, end);
    }
    if (c == PH_S && n == PH_T)
    {
        const TokenPtr<PhonemeToken> after = list.findR<PhonemeToken>(next, start, end);
        if (after && after->getValue() == PH_CH && isFollowedInWord(list, next, end))
        {
            const TokenPtr<PhonemeToken> sch = replacePhoneme(list, cur, PH_SCH);
            list.removeR(next);
            list.removeR(after);
            return list.findR<PhonemeToken>(sch, start, end);
        }
    }
    return next;
}

bool PhonemeReplacementProcessor::preservesDoubleConsonants(const TokenList& list,
                                                            const TokenPtr<AccentGroupStartToken>& start,
                                                            const TokenPtr<PhonemeToken>& phoneme) const
{
    const TokenPtr<WordStartToken> word = list.findL<WordStartToken>(phoneme, start);
    return word && m_preserveDoubleConsonantsDict->contains(word->getValue());
}

void PhonemeReplacementProcessor::reduceVowels(TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                                               const GroupVowels& vowels) const
{
    if (!vowels.stressed.isSet())
        return;
    const std::size_t k = vowels.stressed.getPosition();
    if (k >= 2)
    {
        reduceVowel(list, start, vowels.tokens[k - 1], kFirstPreStressReductions);
        if (k == 2)
            reduceVowel(list, start, vowels.tokens[k - 2], kGroupInitialReductions);
        else
            reduceVowel(list, start, vowels.tokens[k - 2], kReductions);
    }
    if (k + 1 < vowels.tokens.size())
        reduceVowel(list, start, vowels.tokens[k + 1], kReductions);
}

} }
