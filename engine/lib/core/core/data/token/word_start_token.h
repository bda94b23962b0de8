#pragma once

#include <base/string/string.h>
#include <core/data/token_base.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens the phonemes of one word and keeps the text of the phonemic word
// they were made from. The text is working data of the phonetic stages: it
// is neither written to nor read from a description.
class WordStartToken : public TypedToken<TT_WORD_START>
{
public:
    WordStartToken(AllocatorBase& allocator, const String& text);
    // Reads nothing; the value starts empty.
    WordStartToken(AllocatorBase& allocator, const DataBranch& fields);

    void serialize(DataBranch& branch) const override {}

    const String& getValue() const { return m_value; }

private:
    String m_value;
};

using WordStartTokenRunTime = TokenRunTimeOf<WordStartToken>;

} }
