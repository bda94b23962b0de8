/*
 * Makes the vocoder's excitation: pulses whose period glides between voiced frames, and noise from
 * a seeded generator for unvoiced ones. Both objects keep state across calls, so the output
 * depends on the order of frames.
 */
#include <core/processor/acoustic/vocoder/excitation.h>

#include <cmath>

namespace tts { namespace engine { namespace vocoder {

double GaussianNoise::uniform()
{
    m_state = m_state * 1103515245u + 12345u;
    // Keeps bits 16 to 30 of the state, and dividing by 32767 maps 0..32767 onto [0, 1].
    return static_cast<double>((m_state / 65536u) % 32768u) / 32767;
}

double GaussianNoise::next()
{
    if (m_haveSecond)
    {
        m_haveSecond = false;
        return m_second;
    }
    double first = 0.0;
    double square = 0.0;
    do
    {
        first = 2 * uniform() - 1;
        m_second = 2 * uniform() - 1;
        square = first * first + m_second * m_second;
    } while (square > 1 || square == 0);
    const double scale = std::sqrt(-2 * std::log(square) / square);
    m_second *= scale;
    // Each accepted pair yields two values, and the second one is returned by the next call.
    m_haveSecond = true;
    return first * scale;
}

void PulseNoiseExcitation::synthesiseFrame(double period, double* excitation)
{
    if (m_first)
    {
        m_period = period;
        // Starting the counter at a full period puts a pulse on the first sample of a voiced first
        // frame.
        m_counter = period;
        m_first = false;
    }
    // The period glides from frame to frame only between voiced frames.
    if (m_period != 0.0 && period != 0.0)
    {
        // A period of 100 followed by 110, with a frame period of 80, gives a step of 0.125 a
        // sample.
        m_periodStep = (period - m_period) / m_framePeriod;
    }
    else
    {
        m_periodStep = 0.0;
        m_period = period;
        m_counter = period;
    }
    const auto count = static_cast<std::size_t>(m_framePeriod);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (m_period == 0.0)
        {
            excitation[i] = m_noise.next();
            continue;
        }
        m_counter += 1.0;
        if (m_counter >= m_period)
        {
            excitation[i] = std::sqrt(m_period);
            m_counter -= m_period;
        }
        else
        {
            excitation[i] = 0.0;
        }
        m_period += m_periodStep;
    }
    // The next frame starts from the exact target, so the rounding of the steps does not add up
    // over frames.
    m_period = period;
}

} } }
