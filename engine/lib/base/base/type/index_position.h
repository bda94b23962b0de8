/*
 * Keeps an optional index in a single size_t, with the largest value as the unset marker instead
 * of a separate flag.
 */
#pragma once

#include <cstddef>

namespace tts { namespace engine {

// An optional index (a stress position, for instance); unset is all bits one.
class IndexPosition
{
public:
    // The cast of -1 gives the maximum size_t, so that index itself can never be stored.
    static constexpr std::size_t kUnset = static_cast<std::size_t>(-1);

    IndexPosition() = default;
    explicit IndexPosition(std::size_t position);

    bool isSet() const { return m_position != kUnset; }
    std::size_t getPosition() const;
    void setPosition(std::size_t position);
    void reset() { m_position = kUnset; }

    // Raw values are compared, so two unset positions are equal.
    bool operator==(const IndexPosition& other) const { return m_position == other.m_position; }
    bool operator!=(const IndexPosition& other) const { return m_position != other.m_position; }

private:
    std::size_t m_position = kUnset;
};

} }
