/*
 * Declares the token for one punctuation mark: its text, copied into a String on the given
 * allocator, and its PunctuationMarkCategory. One constructor builds it from code and the other
 * from a description, and serialize writes the description back.
 */
#pragma once

#include <base/string/string.h>
#include <core/data/token_base.h>
#include <core/data/token_fields.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// A punctuation mark and its class.
class PunctuationMarkToken : public TypedToken<TT_PUNCTUATION_MARK>
{
public:
    PunctuationMarkToken(AllocatorBase& allocator, const String& text, PunctuationMarkCategory category);
    // Leaves "value" and "category"; an unknown category fails "isOk".
    PunctuationMarkToken(AllocatorBase& allocator, const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    const String& getValue() const { return m_value; }
    PunctuationMarkCategory getCategory() const { return m_category; }

private:
    String m_value;
    PunctuationMarkCategory m_category;
};

using PunctuationMarkTokenRunTime = TokenRunTimeOf<PunctuationMarkToken>;

} }
