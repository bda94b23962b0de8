/*
 * Holds one synthesis's settings and copies each of them into an HTS engine through apply, so a
 * condition names only the settings it changes and the rest keep the defaults written here.
 */
#pragma once

#include <HTS_engine.h>

namespace tts { namespace engine { namespace test {

// The synthesiser's settings for one synthesis; what a condition leaves
// out is as a voice is loaded.
struct SynthesisCondition
{
    const char* name;
    double beta = 0.0;
    double volumeDecibels = 0.0;
    double halfTones = 0.0;
    double speed = 1.0;
    double logF0MsdThreshold = 0.5;
    double gvWeight = 1.0;
};

inline void apply(HTS_Engine& synthesiser, const SynthesisCondition& condition)
{
    HTS_Engine_set_beta(&synthesiser, condition.beta);
    HTS_Engine_set_volume(&synthesiser, condition.volumeDecibels);
    HTS_Engine_add_half_tone(&synthesiser, condition.halfTones);
    HTS_Engine_set_speed(&synthesiser, condition.speed);
    // Only stream 1 gets the threshold, the stream that the field's name ties to log F0.
    HTS_Engine_set_msd_threshold(&synthesiser, 1, condition.logF0MsdThreshold);
    for (std::size_t stream = 0; stream < HTS_Engine_get_nstream(&synthesiser); ++stream)
        HTS_Engine_set_gv_weight(&synthesiser, stream, condition.gvWeight);
}

} } }
