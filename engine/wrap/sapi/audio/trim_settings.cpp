/*
 * Parses the trim option into the settings and converts the fixed trims, first into milliseconds
 * at the current speed and then into samples at the current frequency. Parse lays up to five
 * semicolon-separated fields over defaults: the current trims and level, and 100 for both scales.
 * EffectiveTrim scales a trim only when speedFactor is not 1: by slowScale below 1 and by
 * fastScale above it. TrimSamples then turns milliseconds into samples.
 */
#include <sapi/audio/trim_settings.h>

#include <sapi/platform/wide_format.h>

#include <cstdlib>
#include <limits>

namespace sapi { namespace audio {

namespace {

constexpr unsigned kFieldCount = 5;
constexpr long long kScaleUnit = 100;

unsigned Magnitude(long long number)
{
    // The magnitude is taken in unsigned long long, so negating the lowest long long cannot
    // overflow; it then saturates at the unsigned maximum.
    const unsigned long long magnitude = number < 0 ? 0ull - static_cast<unsigned long long>(number)
                                                    : static_cast<unsigned long long>(number);
    return magnitude > std::numeric_limits<unsigned>::max() ? std::numeric_limits<unsigned>::max()
                                                             : static_cast<unsigned>(magnitude);
}

float Scale(long long number)
{
    // The scales are in hundredths, so 150 or -150 gives 1.5; a zero field gives 0, which becomes
    // 1.0.
    const float scale = static_cast<float>(Magnitude(number)) / kScaleUnit;
    return scale > 0.0f ? scale : 1.0f;
}

// Truncates a non-negative value, saturating where the type ends.
template <typename Integer>
Integer Truncate(float value)
{
    constexpr float kEnd = static_cast<float>(std::numeric_limits<Integer>::max());
    // The float of the maximum can round up past it, so only values strictly below it are cast.
    return value < kEnd ? static_cast<Integer>(value) : std::numeric_limits<Integer>::max();
}

}

void TrimSettings::Parse(const std::string& value)
{
    // Fields that are missing or empty keep these values.
    long long fields[kFieldCount] = {leftTrim, rightTrim, kScaleUnit, kScaleUnit, level};
    std::size_t start = 0;
    for (unsigned i = 0; i < kFieldCount; ++i)
    {
        const std::size_t end = value.find(';', start);
        const std::string field = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!field.empty())
            fields[i] = std::strtoll(field.c_str(), nullptr, 0);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    leftTrim = Magnitude(fields[0]);
    rightTrim = Magnitude(fields[1]);
    slowScale = Scale(fields[2]);
    fastScale = Scale(fields[3]);
    level = Magnitude(fields[4]);
}

std::wstring TrimSettings::Describe() const
{
    return platform::FormatWide(L"scale: %.1f, %.1f; trim: %u, %u; level: %u; freq: %u", slowScale, fastScale,
                                leftTrim, rightTrim, level, frequency);
}

unsigned TrimSettings::EffectiveLeftTrim() const
{
    return EffectiveTrim(leftTrim);
}

unsigned TrimSettings::EffectiveRightTrim() const
{
    return EffectiveTrim(rightTrim);
}

std::size_t TrimSettings::LeftTrimSamples() const
{
    return TrimSamples(EffectiveLeftTrim());
}

std::size_t TrimSettings::RightTrimSamples() const
{
    return TrimSamples(EffectiveRightTrim());
}

unsigned TrimSettings::EffectiveTrim(unsigned trim) const
{
    if (speedFactor == 1.0f)
        return trim;
    // Example: a 200 ms trim at speed 0.8 with slowScale 1.5 gives 300 ms.
    return Truncate<unsigned>(static_cast<float>(trim) * (speedFactor < 1.0f ? slowScale : fastScale));
}

std::size_t TrimSettings::TrimSamples(unsigned effectiveTrim) const
{
    if (effectiveTrim == 0)
        return 0;
    // Example: 500 ms at 44100 Hz gives 0.5 * 44100 = 22050 samples.
    return Truncate<std::size_t>(static_cast<float>(effectiveTrim) / 1000.0f * static_cast<float>(frequency));
}

} }
