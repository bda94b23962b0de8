/*
 * Parses two morphology texts: a lemma's comma-separated paradigm ids and a paradigm's bracketed
 * rules. Rules are cut by stripping the outer brackets, splitting at ']' and dropping the ",["
 * that opens each later piece. Each rule is then split at commas into its ending, form id and
 * prefix.
 */
#include <base/file/paradigm_rules.h>

#include <base/assert.h>
#include <base/log/log.h>
#include <base/string/istring_stream.h>

namespace tts { namespace engine {

namespace {

long long toInteger(const String& text)
{
    long long value = 0;
    IStringStream(text) >> value;
    return value;
}

// The text without `front` characters at its start and `back` at its end;
// empty when it has no more than that.
void innerText(const String& text, std::size_t front, std::size_t back, String& out)
{
    out.clear();
    // Counts characters, not bytes. With front 1 and back 1, "[a]" gives "a", while "[]" or "x"
    // give an empty text.
    if (text.charCount() <= front + back)
        return;
    text.subStr(text.advanceChar(text.charBegin(), static_cast<long>(front)), text.advanceChar(text.charEnd(), -static_cast<long>(back)), out);
}

}

std::vector<long long> parseParadigmIds(const String& text)
{
    std::vector<String> pieces;
    text.split(',', pieces);
    std::vector<long long> ids;
    for (const String& piece : pieces)
        if (!piece.isEmpty())
            ids.push_back(toInteger(piece));
    return ids;
}

ParadigmRules parseParadigmRules(AllocatorBase& allocator, const String& text, long long paradigmId)
{
    ParadigmRules parsed(allocator);
    String inner(allocator);
    // For "[a,1,b],[c,2,d]" the inner text is "a,1,b],[c,2,d", which splits into "a,1,b" and
    // ",[c,2,d". The second loses its first two characters and becomes "c,2,d".
    innerText(text, 1, 1, inner);
    std::vector<String> pieces;
    inner.split(']', pieces);
    String rule(allocator);
    std::vector<String> parts;
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        if (pieces[i].isEmpty())
            continue;
        // Every rule after the first is preceded by the "," and "[" between rules.
        innerText(pieces[i], i == 0 ? 0 : 2, 0, rule);
        rule.split(',', parts);
        if (parts.size() != 3)
        {
            LogWriter(allocator, SEVERITY_ERROR, "Base") << "Morphology DB has invalid data: rule string doesn't contains 3 parameters. "
                                                         << "table: Paradigm; paradigm_id = " << paradigmId << "; rule string = '" << rule << "'.";
            TTS_ASSERT(false && "Morphology DB has invalid data: rule string doesn't contains 3 parameters.");
        }
        // The normal ending comes from the first rule actually stored, so an empty leading piece
        // does not count.
        if (parsed.rules.empty())
            parsed.normEnding = parts[0];
        parsed.rules.push_back(ParadigmRule{String(parts[0], allocator), toInteger(parts[1]), String(parts[2], allocator)});
    }
    return parsed;
}

} }
