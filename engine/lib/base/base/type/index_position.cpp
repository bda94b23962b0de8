/*
 * Checked accessors: reading an unset position and storing kUnset both fail the assertion.
 */
#include <base/type/index_position.h>

#include <base/assert.h>

namespace tts { namespace engine {

IndexPosition::IndexPosition(std::size_t position)
{
    setPosition(position);
}

std::size_t IndexPosition::getPosition() const
{
    TTS_ASSERT(isSet());
    return m_position;
}

void IndexPosition::setPosition(std::size_t position)
{
    m_position = position;
    TTS_ASSERT(isSet());
}

} }
