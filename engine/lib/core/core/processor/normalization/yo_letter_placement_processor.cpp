#include <core/processor/normalization/yo_letter_placement_processor.h>

#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/yo_dictionary.h>
#include <core/tools/parameters.h>

#include <vector>

namespace tts { namespace engine {

namespace {

const CodePoint kYo = 0x451;  // ё
const CodePoint kYe = 0x435;  // е

// A word typed with "е" where "ё" may be meant; a word that already has "ё"
// is spelled as its writer meant it.
bool mayNeedYo(const String& word)
{
    return word.find(kYo) == word.charEnd() && word.find(kYe) != word.charEnd();
}

}

YoLetterPlacementProcessor::YoLetterPlacementProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                       const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_yoDict(parameters::resource<YoDictionary>(resources, parameters, "YoDict"))
{
}

void YoLetterPlacementProcessor::run(TokenList& list)
{
    log().info() << "YoLetterPlacementProcessor begin";
    forEachSegment<PunctuationMarkToken>(list, [&](const TokenList::Ptr& left, const TokenList::Ptr& right) {
        placeYo(list, left, right);
    });
    log().info() << "YoLetterPlacementProcessor end";
}

// The words of the segment are looked up among the segment's words as typed:
// a replacement does not change the context of the words after it.
void YoLetterPlacementProcessor::placeYo(TokenList& list, const TokenPtr<TokenBase>& left,
                                         const TokenPtr<TokenBase>& right) const
{
    const std::vector<TokenPtr<WordToken>> words = tokensBetween<WordToken>(list, left, right);
    dictionary::WordList typed;
    for (const TokenPtr<WordToken>& word : words)
        typed.push_back(word->getValue());
    String replacedWord(allocator());
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        const TokenPtr<WordToken>& word = words[i];
        if (mayNeedYo(word->getValue()) && m_yoDict->find(typed, typed.begin() + i, replacedWord))
            list.replace(word, token::make<WordToken>(allocator(), replacedWord, word->getCase()));
    }
}

} }
