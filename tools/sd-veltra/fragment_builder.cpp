/*
 * Turns what a message reader finds into ScriptFragments, each stamped in add with the host rate,
 * pitch and volume that the settings hold at that moment. text and spell drop blank input, while
 * bookmarks and silences are always added, even with an empty name.
 */
#include <sd-veltra/fragment_builder.h>

#include <algorithm>
#include <cwctype>

namespace veltra {

using namespace sapi::platform;

namespace {

bool isBlank(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)); });
}

}

FragmentBuilder::FragmentBuilder(const SpeechSettings& settings) : m_settings(settings)
{
}

void FragmentBuilder::text(const std::wstring& text)
{
    // In spelling mode plain text gets the same spell-out action as spell, so a reader need not
    // check the mode itself.
    if (!isBlank(text))
        add(m_settings.spelling() ? SPVA_SpellOut : SPVA_Speak, text);
}

void FragmentBuilder::spell(const std::wstring& text)
{
    if (!isBlank(text))
        add(SPVA_SpellOut, text);
}

void FragmentBuilder::bookmark(const std::wstring& name)
{
    add(SPVA_Bookmark, name);
}

void FragmentBuilder::silence(unsigned ms)
{
    add(SPVA_Silence, std::wstring(), ms);
}

void FragmentBuilder::add(SPVACTIONS action, const std::wstring& text, unsigned silenceMs)
{
    ScriptFragment fragment;
    fragment.action = action;
    fragment.text = text;
    fragment.rate = m_settings.hostRate();
    fragment.pitch = m_settings.hostPitch();
    fragment.volume = m_settings.hostVolume();
    fragment.silenceMs = silenceMs;
    m_fragments.push_back(std::move(fragment));
}

}
