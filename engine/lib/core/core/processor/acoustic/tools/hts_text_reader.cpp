/*
 * Tokenises a tree or window file by the synthesiser's rules, with patternToken and token both
 * moving one shared index. checked() refuses a token that is too long or holds NUL or 0xFF.
 * damage() latches a flag after which every call returns nothing, so callers tell the end of the
 * text from damage only by isDamaged().
 */
#include <core/processor/acoustic/tools/hts_text_reader.h>

#include <core/processor/acoustic/tools/hts_text.h>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

bool isWindowBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\t';
}

}

std::optional<std::string_view> HtsTextReader::patternToken()
{
    if (m_damaged || atEnd())
        return std::nullopt;
    char c = next();
    // Only spaces and line ends are skipped here, so a tab starts a token.
    while (c == ' ' || c == '\n')
    {
        if (atEnd())
            return std::nullopt;
        c = next();
    }
    const bool singleQuoted = c == '\'';
    if (singleQuoted)
    {
        if (atEnd())
            return std::nullopt;
        c = next();
    }
    const bool doubleQuoted = c == '"';
    if (doubleQuoted)
    {
        if (atEnd())
            return std::nullopt;
        c = next();
    }
    // begin is the byte just read: the token's first byte, after any opening quotes.
    const std::size_t begin = m_index - 1;
    // A leading comma is returned alone, so "{ a ,b }" gives "a", "," and then "b".
    if (c == ',')
        return m_text.substr(begin, 1);
    const bool quoted = singleQuoted || doubleQuoted;
    std::size_t end = m_index;
    while (true)
    {
        // end is taken before each read, so a closing quote or blank is left out of the token.
        end = m_index;
        if (atEnd())
        {
            // Unquoted, the token ends with the text; quoted, the
            // synthesiser would look for the closing quote past the end.
            if (quoted)
                return damage();
            break;
        }
        c = next();
        if ((singleQuoted && c == '\'') || (doubleQuoted && c == '"'))
            break;
        // The synthesiser drops the last byte of a text that ends a token.
        if (!quoted && (c == ' ' || c == '\n' || atEnd()))
            break;
    }
    return checked(begin, end);
}

std::optional<std::string_view> HtsTextReader::token()
{
    if (m_damaged || atEnd())
        return std::nullopt;
    char c = next();
    while (isWindowBlank(c))
    {
        if (atEnd())
            return std::nullopt;
        c = next();
    }
    const std::size_t begin = m_index - 1;
    std::size_t end = m_index;
    // Unlike patternToken, a token that ends the text keeps its last byte: "3 0 1" gives "3", "0"
    // and "1".
    while (!isWindowBlank(c))
    {
        end = m_index;
        if (atEnd())
            break;
        c = next();
    }
    return checked(begin, end);
}

bool HtsTextReader::readQuestion()
{
    if (!patternToken())
        return false;
    std::optional<std::string_view> token = patternToken();
    if (!token)
        return false;
    // Without "{" the question is just its name and the one token after it.
    if (*token != "{")
        return true;
    while (true)
    {
        if (!patternToken())
            return false;
        // Each round reads a pattern and then the token after it; only that second token can end
        // the list, so a "}" in a pattern's place is passed over.
        token = patternToken();
        if (!token)
            return false;
        if (*token == "}")
            return true;
    }
}

std::optional<std::string_view> HtsTextReader::checked(std::size_t begin, std::size_t end)
{
    const std::string_view token = m_text.substr(begin, end - begin);
    if (token.size() > kHtsLongestText || token.find('\0') != std::string_view::npos ||
        token.find('\xFF') != std::string_view::npos)
        return damage();
    return token;
}

std::optional<std::string_view> HtsTextReader::damage()
{
    m_damaged = true;
    return std::nullopt;
}

} } }
