#pragma once

#include <base/string/string.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;

// One rule of a morphology paradigm: a form of the paradigm is the prefix,
// the stem and the ending; the form's grammar is the `Form` row of the id.
struct ParadigmRule
{
    String ending;
    long long formId;
    String prefix;
};

// A paradigm's rules as parsed from its text, "[ending,form id,prefix],[...]...".
// The first rule's ending completes a stem to the normal form.
struct ParadigmRules
{
    explicit ParadigmRules(AllocatorBase& allocator) : normEnding(allocator) {}

    String normEnding;
    std::vector<ParadigmRule> rules;
};

// The paradigm ids of a lemma as its text lists them, "id,id,...".
std::vector<long long> parseParadigmIds(const String& text);

// Parses the rules text of the paradigm `paradigmId` (named in the messages).
// A rule without its three parts is damaged data: it is logged (Error,
// entity "Base") and fails an assertion.
ParadigmRules parseParadigmRules(AllocatorBase& allocator, const String& text, long long paradigmId);

} }
