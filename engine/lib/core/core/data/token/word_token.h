#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>
#include <core/data/data/word_form.h>
#include <core/data/token_base.h>
#include <core/data/token_fields.h>
#include <core/data/token_rt.h>

#include <vector>

namespace tts { namespace engine {

// An orthographic word with its letter case and its possible morphological
// readings.
class WordToken : public TypedToken<TT_WORD>
{
public:
    using FormsList = std::vector<WordForm, StlAllocator<WordForm>>;

    // Case "*", no readings.
    WordToken(AllocatorBase& allocator, const String& text);
    WordToken(AllocatorBase& allocator, const String& text, LetterCase letterCase);
    WordToken(AllocatorBase& allocator, const String& text, LetterCase letterCase, const WordForm& form);
    WordToken(AllocatorBase& allocator, const String& text, const WordForm& form);
    WordToken(AllocatorBase& allocator, const String& text, LetterCase letterCase, const FormsList& forms);
    // Leaves "value", "case" (an unknown name fails "isOk") and "formsList",
    // the readings' texts each in "[" and "]", joined by ";".
    WordToken(AllocatorBase& allocator, const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    const String& getValue() const { return m_value; }
    LetterCase getCase() const { return m_case; }
    const FormsList& getFormsList() const { return m_formsList; }

private:
    String m_value;
    LetterCase m_case;
    FormsList m_formsList;
};

using WordTokenRunTime = TokenRunTimeOf<WordToken>;

} }
