/*
 * Turns spans of the token list back into text. agLmTagToString renders an accent-group span as
 * markup, handing each stress span inside it to stressLmTagToString and then skipping past it.
 * wordsToString joins words and phonemic words, marking stress through appendStressed when asked.
 * Each public function clears `out` first, then searches forward with findR between exclusive
 * bounds and appends what it finds.
 */
#include <core/data/tools/token_tools.h>

#include <base/assert.h>
#include <base/string/istring_stream.h>
#include <core/data/token/ag_lm_tag_end_token.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/stress_lm_tag_end_token.h>
#include <core/data/token/stress_lm_tag_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>

namespace tts { namespace engine { namespace tokenTools {

namespace {

const char* const kStressMark = "+";

// A phonemic word with "+" after its stressed letter (none when the stress
// lies past the end of the word).
void appendStressed(const PhonemicWordToken& word, String& out)
{
    const String& value = word.getValue();
    const std::size_t stress = word.getStress().getPosition();
    // index counts characters, not bytes, to match the stress position. A byte offset is taken
    // only at the stressed character: for "abc" with stress 1, split falls after "b", giving
    // "ab+c".
    std::size_t index = 0;
    for (String::CharIterator it = value.charBegin(), end = value.charEnd(); it != end; ++it, ++index)
    {
        if (index == stress)
        {
            const std::size_t split = value.advanceChar(it, 1).byteOffset();
            out += value.view().substr(0, split);
            out += kStressMark;
            out += value.view().substr(split);
            return;
        }
    }
    // Reached only when the stress position is at or beyond the character count; the word is
    // written unmarked.
    out += value;
}

}

void agLmTagToString(AllocatorBase& allocator, const TokenList& list, const TokenPtr<AgLmTagStartToken>& agStart,
                     const TokenPtr<AgLmTagEndToken>& agEnd, String& out)
{
    // Stress end tags are not rendered because the stress-start case consumes everything through
    // its end tag.
    const TokenMask rendered{TT_WORD, TT_PUNCTUATION_MARK, TT_STRESS_LM_TAG_START};
    // A blank goes between two words and after a punctuation mark, but not
    // after a stress span.
    const TokenMask spacing{TT_WORD, TT_PUNCTUATION_MARK, TT_STRESS_LM_TAG_END};
    out.clear();
    out += "<ag>";
    // Reused across every stress span in the group; stressLmTagToString clears it on each call.
    String stressSpan(allocator);
    for (TokenPtr<TokenBase> t = list.findR(rendered, nullptr, agStart, agEnd); t;
         t = list.findR(rendered, t, agStart, agEnd))
    {
        switch (t->type())
        {
        case TT_WORD:
        {
            // Looks back for the nearest word, punctuation mark or stress end inside the span.
            // Finding none means this word is the first item rendered, so no leading blank is
            // added.
            const TokenPtr<TokenBase> before = list.findL(spacing, t, agStart, agEnd);
            if (before && before->type() != TT_STRESS_LM_TAG_END)
                out += " ";
            out += tokenCast<WordToken>(t)->getValue();
            break;
        }
        case TT_PUNCTUATION_MARK:
            out += tokenCast<PunctuationMarkToken>(t)->getValue();
            break;
        case TT_STRESS_LM_TAG_START:
        {
            const TokenPtr<StressLmTagEndToken> endStressTag = list.findR<StressLmTagEndToken>(t, agStart, agEnd);
            TTS_ASSERT(endStressTag != NULL);
            stressLmTagToString(list, tokenCast<StressLmTagStartToken>(t), endStressTag, stressSpan);
            out += stressSpan;
            // Moving t to the end tag makes the next findR resume after the stress span, so its
            // words are not rendered a second time.
            t = endStressTag;
            break;
        }
        default:
            break;
        }
    }
    out += "</ag>";
}

void stressLmTagToString(const TokenList& list, const TokenPtr<StressLmTagStartToken>& stressStart,
                         const TokenPtr<StressLmTagEndToken>& stressEnd, String& out)
{
    out.clear();
    const IndexPosition& pos = stressStart->getPos();
    if (pos.isSet())
    {
        out += "<stress pos=\"";
        OStringStream(out) << pos.getPosition();
        out += "\">";
    }
    else
    {
        // "*" stands in the markup for a stress position that was never set.
        out += "<stress pos=\"*\">";
    }
    bool isFirst = true;
    for (TokenPtr<WordToken> word = list.findR<WordToken>(nullptr, stressStart, stressEnd); word;
         word = list.findR<WordToken>(word, stressStart, stressEnd))
    {
        if (!isFirst)
            out += " ";
        out += word->getValue();
        isFirst = false;
    }
    out += "</stress>";
}

void wordsToString(AllocatorBase& allocator, const TokenList& list, bool markStress, const TokenPtr<TokenBase>& left,
                   const TokenPtr<TokenBase>& right, String& out)
{
    const TokenMask words{TT_WORD, TT_PHONEMIC_WORD};
    out.clear();
    bool isFirst = true;
    for (TokenPtr<TokenBase> t = list.findR(words, nullptr, left, right); t; t = list.findR(words, t, left, right))
    {
        if (!isFirst)
            out += " ";
        isFirst = false;
        if (t->type() == TT_WORD)
        {
            out += tokenCast<WordToken>(t)->getValue();
            continue;
        }
        const PhonemicWordToken& word = *tokenCast<PhonemicWordToken>(t);
        // Only primary phonemic words with a set stress get the mark; every other phonemic word is
        // written as its plain value.
        if (markStress && word.isAgPrimary() && word.getStress().isSet())
            appendStressed(word, out);
        else
            out += word.getValue();
    }
}

} } }
