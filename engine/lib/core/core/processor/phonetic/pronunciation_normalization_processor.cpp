/*
 * Rewrites each phonemic word in the list into a spelling that the later letter rules pronounce
 * correctly. normalize first looks the whole word up in the pronunciation dictionary. If the word
 * is not there, it runs the kRewrites table in order on a StressedSpelling, so the stress follows
 * the edits. An ending rewrite is skipped when the word has one of the rule's kept endings, or
 * when the rule's keeper dictionary lists the word as rewritten so far. A changed word gets a new
 * token that keeps its primary flag; an unchanged word keeps its original token.
 */
#include <core/processor/phonetic/pronunciation_normalization_processor.h>

#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/phonetic/tools/stressed_spelling.h>
#include <core/resource/resource/dictionary/pronunciation_dictionary.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/tools/parameters.h>

#include <string_view>

namespace tts { namespace engine {

namespace {

// Where a rewrite looks for its piece: the word's ending, or every
// occurrence, found afresh from the word's start after each replacement.
enum RewritePlace
{
    RP_ENDING,
    RP_EVERYWHERE
};

// The word list whose words keep an ending as it is written.
enum KeepingWords
{
    KW_NONE,
    KW_OGO_END,
    KW_EGO_END
};

// One spelling-to-sound rewrite; an ending is kept in the words of
// `keepers` and in words ending with one of `keptEndings`.
struct Rewrite
{
    RewritePlace place;
    std::u32string_view from;
    std::u32string_view to;
    KeepingWords keepers;
    std::u32string_view keptEndings[2];
};

// In this order; each sees the result of the ones before it.
const Rewrite kRewrites[] = {
    {RP_ENDING, U"ого", U"ово", KW_OGO_END, {U"дорого", U"строго"}},
    {RP_ENDING, U"его", U"ево", KW_EGO_END, {}},
    {RP_ENDING, U"егося", U"евося", KW_NONE, {}},
    {RP_ENDING, U"тся", U"тса", KW_NONE, {}},
    {RP_ENDING, U"ться", U"тся", KW_NONE, {}},
    {RP_ENDING, U"дцать", U"ццать", KW_NONE, {}},
    {RP_EVERYWHERE, U"стск", U"ск", KW_NONE, {}},
    {RP_EVERYWHERE, U"вств", U"ств", KW_NONE, {}},
    {RP_EVERYWHERE, U"тск", U"цк", KW_NONE, {}},
    {RP_EVERYWHERE, U"дск", U"цк", KW_NONE, {}},
    {RP_EVERYWHERE, U"чш", U"тш", KW_NONE, {}},
    {RP_EVERYWHERE, U"нтств", U"нств", KW_NONE, {}},
};

// Empty slots in keptEndings are skipped, so a rule with `{}` keeps no ending this way.
bool endsWithOneOf(const StressedSpelling& spelling, const std::u32string_view (&endings)[2])
{
    for (const std::u32string_view ending : endings)
        if (!ending.empty() && spelling.endsWith(ending))
            return true;
    return false;
}

}

// Fetches the three dictionaries by their parameter names once, at construction.
PronunciationNormalizationProcessor::PronunciationNormalizationProcessor(AllocatorBase& allocator,
                                                                         ResourceManager& resources,
                                                                         const DataBranch& parameters,
                                                                         const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_pronunciationDict(parameters::resource<PronunciationDictionary>(resources, parameters, "PronunciationDict"))
    , m_ogoEndWordDict(parameters::resource<SimpleDictionary>(resources, parameters, "OgoEndWordDictDb"))
    , m_egoEndWordDict(parameters::resource<SimpleDictionary>(resources, parameters, "EgoEndWordDictDb"))
{
}

void PronunciationNormalizationProcessor::run(TokenList& list)
{
    log().info() << "PronunciationNormalizationProcessor begin";
    forEachToken<PhonemicWordToken>(list, [&](const TokenPtr<PhonemicWordToken>& word) {
        if (const TokenPtr<PhonemicWordToken> normalized = normalize(*word))
            list.replace(word, normalized);
    });
    log().info() << "PronunciationNormalizationProcessor end";
}

TokenPtr<PhonemicWordToken> PronunciationNormalizationProcessor::normalize(const PhonemicWordToken& word) const
{
    String text(allocator());
    IndexPosition stress;
    // A dictionary hit ends normalization, so the rewrites never see its text. When the entry
    // gives no stress, the word's own stress is carried over.
    if (m_pronunciationDict->find(word.getValue(), text, stress))
        return token::make<PhonemicWordToken>(allocator(), text, stress.isSet() ? stress : word.getStress(),
                                              word.isAgPrimary());

    StressedSpelling spelling(word.getValue(), word.getStress());
    bool isRewritten = false;
    // Each rule runs once, in table order. For example, "учиться" becomes "учится" by the ться
    // rule and keeps that тся, because the тся rule has already run.
    for (const Rewrite& rewrite : kRewrites)
    {
        if (rewrite.place == RP_ENDING)
        {
            // Only the ого and его rules name a dictionary; for the rest a null pointer makes
            // keepsEnding false.
            const SimpleDictionary* keepers = rewrite.keepers == KW_OGO_END   ? m_ogoEndWordDict.get()
                                              : rewrite.keepers == KW_EGO_END ? m_egoEndWordDict.get()
                                                                              : nullptr;
            // Example: "дорого" ends with "ого" but is a kept ending, so it stays as it is;
            // "красного" becomes "красново".
            if (!spelling.endsWith(rewrite.from) || endsWithOneOf(spelling, rewrite.keptEndings) ||
                keepsEnding(keepers, spelling))
                continue;
            // The ending starts at size minus the length of from: a 7-letter word ending in "тся"
            // is rewritten from index 4.
            spelling.replace(spelling.letters().size() - rewrite.from.size(), rewrite.from.size(), rewrite.to, TL_RU);
            isRewritten = true;
            continue;
        }
        // The search restarts at index 0 after every replacement, so a match formed by a
        // replacement is rewritten too.
        for (std::size_t at = spelling.letters().find(rewrite.from); at != std::u32string::npos;
             at = spelling.letters().find(rewrite.from))
        {
            spelling.replace(at, rewrite.from.size(), rewrite.to, TL_RU);
            isRewritten = true;
        }
    }
    // Null tells run to leave the original token in place.
    if (!isRewritten)
        return TokenPtr<PhonemicWordToken>();
    return token::make<PhonemicWordToken>(allocator(), spelling.text(allocator()), spelling.stress(),
                                          word.isAgPrimary());
}

bool PronunciationNormalizationProcessor::keepsEnding(const SimpleDictionary* keepers,
                                                      const StressedSpelling& spelling) const
{
    // The lookup uses the current text, which already includes the earlier rewrites of this word.
    return keepers && keepers->contains(spelling.text(allocator()));
}

} }
