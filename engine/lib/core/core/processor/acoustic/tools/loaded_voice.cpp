/*
 * Builds a synthesiser that holds one voice. The bytes are checked, copied to a temporary file and
 * loaded from that file; m_problem and m_mayLoadLater record why no synthesiser came of it. The
 * destructor frees the synthesiser with the allocator that made it.
 */
#include <core/processor/acoustic/tools/loaded_voice.h>

#include <base/memory/allocator_base.h>
#include <core/processor/acoustic/tools/hts_voice_check.h>
#include <core/processor/acoustic/tools/temporary_voice_file.h>

#include <HTS_engine.h>

#include <cstring>

namespace tts { namespace engine { namespace labToSpeech {

LoadedVoice::LoadedVoice(AllocatorBase& allocator, const std::uint8_t* data, std::size_t size)
    : m_allocator(allocator)
    , m_problem(allocator)
{
    // The check runs before anything is written, so a damaged voice never reaches the synthesiser
    // and is not marked as loadable later.
    const HtsVoiceCheck check(allocator, data, size);
    if (check.problem())
    {
        ((m_problem += "The voice is damaged: ") += check.problem()) += ".";
        return;
    }
    // The file lives only for this constructor, and its destructor removes it once the load has
    // returned.
    const TemporaryVoiceFile file(allocator, data, size);
    if (!file.isWritten())
    {
        (m_problem += "Can't write the voice to a temporary file: ") += std::strerror(file.error());
        m_mayLoadLater = true;
        return;
    }
    HTS_Engine* synthesiser = allocator.makeNew<HTS_Engine>();
    HTS_Engine_initialize(synthesiser);
    // The engine takes the names as char* but only reads them.
    char* names[] = {const_cast<char*>(file.path().c_str())};
    // On a refusal m_problem stays empty and m_synthesiser stays null.
    if (HTS_Engine_load(synthesiser, names, 1) != TRUE)
    {
        HTS_Engine_clear(synthesiser);
        allocator.makeDelete(synthesiser);
        return;
    }
    m_synthesiser = synthesiser;
}

LoadedVoice::~LoadedVoice()
{
    if (!m_synthesiser)
        return;
    // The engine's clear alone would forget the last result without freeing it.
    HTS_Engine_refresh(m_synthesiser);
    HTS_Engine_clear(m_synthesiser);
    m_allocator.makeDelete(m_synthesiser);
}

} } }
