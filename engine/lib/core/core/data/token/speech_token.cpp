/*
 * Holds synthesised samples in a vector on the caller's allocator. The samples move to and from
 * one base64 leaf as 16-bit little-endian byte pairs, and the sample rate is kept in a leaf beside
 * them.
 */
#include <core/data/token/speech_token.h>

#include <base/assert.h>
#include <base/base64.h>
#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

SpeechToken::SpeechToken(AllocatorBase& allocator, const Samples& samples, unsigned sampleFreq)
    : m_sound(samples, StlAllocator<std::int16_t>(allocator))
    , m_sampleFreq(sampleFreq)
{
}

SpeechToken::SpeechToken(AllocatorBase& allocator, const DataBranch& fields)
    : m_sound(StlAllocator<std::int16_t>(allocator))
    , m_sampleFreq(0)
{
    std::vector<std::uint8_t> byteSound;
    base64::decode(tokenLeaf::readText(fields, "sound"), byteSound);
    // Each sample takes two bytes, so an odd byte count cannot be split into samples.
    TTS_ASSERT(byteSound.size() % 2 == 0);
    m_sound.reserve(byteSound.size() / 2);
    // Low byte first. For example, bytes 0x34, 0x12 give 0x1234, and bytes 0xFF, 0xFF give 0xFFFF,
    // which the cast to int16_t turns into -1.
    for (std::size_t i = 0; i < byteSound.size(); i += 2)
        m_sound.push_back(static_cast<std::int16_t>(byteSound[i] | (byteSound[i + 1] << 8)));
    m_sampleFreq = tokenLeaf::readUnsigned(fields, "sampleFreq");
}

void SpeechToken::serialize(DataBranch& branch) const
{
    std::vector<std::uint8_t> byteSound;
    byteSound.reserve(m_sound.size() * 2);
    for (std::int16_t sample : m_sound)
    {
        // Converting through uint16_t keeps a negative sample's bit pattern, so -1 is written as
        // 0xFF, 0xFF and read back as -1.
        const auto bits = static_cast<std::uint16_t>(sample);
        byteSound.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        byteSound.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    base64::encode(byteSound, branch.appendLeaf("sound").value);
    tokenLeaf::writeUnsigned(branch, "sampleFreq", m_sampleFreq);
}

} }
