/*
 * Turns a message into calls on a FragmentBuilder: text, bookmarks, silences and spelled text.
 * readSsml parses the message as an XML fragment and walks it depth-first, handling a few element
 * names and descending into all others; text and CDATA nodes are passed on as wide-string text. If
 * the parse fails, a plain scan removes the markup, and what is left is parsed again only to
 * decode entities, with the raw text used when that parse fails too.
 */
#include <sd-veltra/ssml_reader.h>

#include <sd-veltra/fragment_builder.h>

#include <sapi/platform/wide_string.h>

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace veltra {

namespace {

using sapi::platform::Utf8ToWide;

// Pauses of the SSML break strengths, in milliseconds.
struct BreakStrength
{
    const char* name;
    unsigned ms;
};

// Strength names must match exactly, case included.
constexpr BreakStrength kBreakStrengths[] = {
    {"none", 0}, {"x-weak", 50}, {"weak", 150}, {"medium", 300}, {"strong", 600}, {"x-strong", 1000},
};
constexpr unsigned kMediumBreakMs = 300;
// Longer silences are cut to this by the voice anyway.
constexpr double kLongestBreakMs = 10000;

constexpr const char* kSpelledInterpretations[] = {"characters", "spell-out", "tts:char"};

// "500ms", "1.5s" (a unit is required); false for anything else.
bool readBreakTime(const char* text, unsigned& ms)
{
    char* unit = nullptr;
    const double value = std::strtod(text, &unit);
    // A text with no leading number, or a NaN, infinite or negative value, fails; "1.5s" gives
    // 1500, and "20s" is cut to 10000.
    if (unit == text || !std::isfinite(value) || value < 0)
        return false;
    double factor = 0;
    // The unit must follow the number directly and end the text, so "500 ms" or "5sec" fall back
    // to the strength.
    if (std::strcmp(unit, "ms") == 0)
        factor = 1;
    else if (std::strcmp(unit, "s") == 0)
        factor = 1000;
    else
        return false;
    ms = static_cast<unsigned>(std::fmin(value * factor, kLongestBreakMs));
    return true;
}

unsigned breakMs(const pugi::xml_node& element)
{
    unsigned ms = 0;
    if (readBreakTime(element.attribute("time").value(), ms))
        return ms;
    // A missing or unknown strength gives the medium pause.
    const std::string_view strength = element.attribute("strength").value();
    for (const BreakStrength& known : kBreakStrengths)
        if (strength == known.name)
            return known.ms;
    return kMediumBreakMs;
}

bool isSpelled(const pugi::xml_node& element)
{
    const std::string_view interpretation = element.attribute("interpret-as").value();
    for (const char* spelled : kSpelledInterpretations)
        if (interpretation == spelled)
            return true;
    return false;
}

// An element's name without a namespace prefix.
std::string_view localName(const pugi::xml_node& element)
{
    const std::string_view name = element.name();
    const std::size_t colon = name.find(':');
    // A prefixed name such as "ssml:break" is matched as "break".
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

void readNode(const pugi::xml_node& node, FragmentBuilder& fragments)
{
    for (const pugi::xml_node& child : node.children())
    {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
        {
            fragments.text(Utf8ToWide(child.value()));
            continue;
        }
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view name = localName(child);
        if (name == "mark")
            fragments.bookmark(Utf8ToWide(child.attribute("name").value()));
        else if (name == "break")
            fragments.silence(breakMs(child));
        else if (name == "say-as" && isSpelled(child))
            fragments.spell(Utf8ToWide(child.text().get()));
        else if (name == "sub" && child.attribute("alias"))
            fragments.text(Utf8ToWide(child.attribute("alias").value()));
        else
            readNode(child, fragments);
    }
}

// The text of a message that is not well-formed: every "<...>" left out,
// the predefined and numeric entities decoded by a parse of what is left.
std::string withoutMarkup(const std::string& message)
{
    std::string text;
    for (std::size_t pos = 0; pos < message.size();)
    {
        const std::size_t open = message.find('<', pos);
        // Each tag is replaced by a space so that words on both sides stay apart, as in "a<b>c"
        // giving "a c"; an unclosed '<' drops the rest of the message.
        text.append(message, pos, open == std::string::npos ? std::string::npos : open - pos);
        if (open == std::string::npos)
            break;
        const std::size_t close = message.find('>', open);
        pos = close == std::string::npos ? message.size() : close + 1;
        text.push_back(' ');
    }
    return text;
}

void readPlainText(const std::string& text, FragmentBuilder& fragments)
{
    // Entities are decoded where the parser can read the text; where it
    // cannot, the text is spoken as it stands.
    pugi::xml_document document;
    // Wrapping the text in one element lets the parser decode entities such as &amp;; a stray '&'
    // makes the parse fail.
    const std::string wrapped = "<t>" + text + "</t>";
    if (document.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default, pugi::encoding_utf8))
        fragments.text(Utf8ToWide(document.child("t").text().get()));
    else
        fragments.text(Utf8ToWide(text));
}

}

void readSsml(const std::string& message, FragmentBuilder& fragments)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        message.data(), message.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (parsed)
        readNode(document, fragments);
    else
        readPlainText(withoutMarkup(message), fragments);
}

}
