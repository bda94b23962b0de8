#pragma once

#include <base/memory/stl_allocator.h>
#include <core/data/token_base.h>
#include <core/data/token_rt.h>

#include <cstdint>
#include <vector>

namespace tts { namespace engine {

// Synthesised audio: signed 16-bit samples and their sampling frequency in
// hertz.
class SpeechToken : public TypedToken<TT_SPEECH>
{
public:
    using Samples = std::vector<std::int16_t, StlAllocator<std::int16_t>>;

    SpeechToken(AllocatorBase& allocator, const Samples& samples, unsigned sampleFreq);
    // Leaves "sound" (base64 of the samples, low byte first; an odd number of
    // bytes fails) and "sampleFreq" (decimal).
    SpeechToken(AllocatorBase& allocator, const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    const Samples& getSound() const { return m_sound; }
    unsigned getSampleFreq() const { return m_sampleFreq; }

private:
    Samples m_sound;
    unsigned m_sampleFreq;
};

using SpeechTokenRunTime = TokenRunTimeOf<SpeechToken>;

} }
