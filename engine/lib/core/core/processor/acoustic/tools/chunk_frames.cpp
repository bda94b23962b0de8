/*
 * Produces a chunk's samples frame by frame after parameter generation. When the generated streams
 * are a plain mel-cepstrum stream plus a one-value log F0 stream, an MlsaVocoder is built from the
 * synthesiser's conditions and fed one frame's parameters per call. Otherwise the synthesiser
 * generates the whole waveform up front and frames are copied from it.
 */
#include <core/processor/acoustic/tools/chunk_frames.h>

#include <core/processor/acoustic/tools/hts_parameter_streams.h>

#include <algorithm>

namespace tts { namespace engine { namespace labToSpeech {

namespace {

// Whether our vocoder makes what the synthesiser generated: a spectrum
// stream of mel-cepstra (gamma 0, no MSD) and a log F0 stream of one value,
// and nothing else.
bool vocoderCovers(HTS_Engine& synthesiser)
{
    HTS_PStreamSet* streams = &synthesiser.pss;
    return synthesiser.condition.stage == 0 && HTS_PStreamSet_get_nstream(streams) == 2 &&
           !HTS_PStreamSet_is_msd(streams, 0) && HTS_PStreamSet_get_vector_length(streams, 1) == 1;
}

}

ChunkFrames::ChunkFrames(AllocatorBase& allocator, HTS_Engine& synthesiser, vocoder::InstructionSet set)
    : m_synthesiser(synthesiser)
    , m_framePeriod(HTS_Engine_get_fperiod(&synthesiser))
{
    if (!vocoderCovers(synthesiser))
    {
        // The whole waveform is generated here; on failure the frame count stays 0, so nothing is
        // read.
        m_ready = HTS_Engine_generate_sample_sequence(&synthesiser) == TRUE;
        m_frameCount = m_ready ? HTS_Engine_get_total_frame(&synthesiser) : 0;
        return;
    }
    HTS_PStreamSet* streams = &synthesiser.pss;
    const HTS_Condition& condition = synthesiser.condition;
    m_frameCount = HTS_PStreamSet_get_total_frame(streams);
    m_logF0HasMsd = HTS_PStreamSet_is_msd(streams, 1) == TRUE;
    // The first setting is the spectrum vector length less one, e.g. 40 coefficients give 39.
    const vocoder::VocoderSettings settings{HTS_PStreamSet_get_vector_length(streams, 0) - 1,
                                            condition.sampling_frequency,
                                            m_framePeriod,
                                            condition.alpha,
                                            condition.beta,
                                            condition.volume};
    m_vocoder.emplace(allocator, settings, set);
}

void ChunkFrames::synthesiseFrame(double* samples)
{
    // Frames advance by one per call, so callers make at most frameCount calls, in order.
    const std::size_t frame = m_frame++;
    if (!m_vocoder)
    {
        // Frame 3 with a period of 240 copies generated samples 720 to 959.
        for (std::size_t i = 0; i < m_framePeriod; ++i)
            samples[i] = HTS_Engine_get_generated_speech(&m_synthesiser, frame * m_framePeriod + i);
        return;
    }
    HTS_PStreamSet* streams = &m_synthesiser.pss;
    double logF0 = vocoder::MlsaVocoder::kUnvoiced;
    if (!m_logF0HasMsd)
        logF0 = HTS_PStreamSet_get_parameter(streams, 1, frame, 0);
    else if (HTS_PStreamSet_get_msd_flag(streams, 1, frame))
        logF0 = HTS_PStreamSet_get_parameter(streams, 1, m_voicedFrame++, 0);
    m_vocoder->synthesiseFrame(logF0, HTS_PStreamSet_get_parameter_vector(streams, 0, frame), samples);
}

} } }
