#pragma once

#include <cstddef>
#include <cstdint>

namespace tts { namespace engine { namespace vocoder {

// Gaussian white noise as hts_engine 1.10 makes it: the polar method over
// its linear congruential generator, seeded with 1, so that the unvoiced
// frames of a chunk sound exactly as the engine's own.
class GaussianNoise
{
public:
    double next();

private:
    // A uniform value in [0, 1], 15 bits of the generator's state.
    double uniform();

    // The generator keeps only bits 16 to 30 of its state; 32 bits of it
    // give them whatever width the platform's unsigned long has.
    std::uint32_t m_state = 1;
    bool m_haveSecond = false;
    double m_second = 0.0;
};

// The pulse/noise excitation of hts_engine's vocoder without a low-pass
// filter stream: a pulse of height sqrt(period) at every pitch period in
// voiced frames, noise in unvoiced ones. Pitch periods (in samples, 0 for
// unvoiced) move linearly between two voiced frames.
class PulseNoiseExcitation
{
public:
    explicit PulseNoiseExcitation(std::size_t framePeriod) : m_framePeriod(static_cast<double>(framePeriod)) {}

    // The excitation of a frame of pitch period `period`, framePeriod values.
    void synthesiseFrame(double period, double* excitation);

private:
    bool m_first = true;
    double m_framePeriod;
    double m_period = 0.0;
    double m_counter = 0.0;
    double m_periodStep = 0.0;
    GaussianNoise m_noise;
};

} } }
