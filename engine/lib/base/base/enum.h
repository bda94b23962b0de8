#pragma once

#include <base/assert.h>

#include <cstring>

namespace tts { namespace engine { namespace enumeration {

// One entry of an enumeration's name table. A table is closed by an entry
// whose name is null and whose value is the enumeration's end value.
struct Entry
{
    const char* name;
    int value;
};

// The name table of enumeration E, in iteration order. Each enumeration
// specialises it next to its definition.
template <typename E>
const Entry* table();

namespace detail {

// The named entry of `value`, or the closing entry when it has none.
template <typename E>
const Entry* findByValue(E value)
{
    const Entry* i = table<E>();
    while (i->name && i->value != static_cast<int>(value))
        ++i;
    return i;
}

// The named entry of `value`, or null when it has none.
template <typename E>
const Entry* findNamed(E value)
{
    const Entry* i = findByValue(value);
    return i->name ? i : nullptr;
}

template <typename E>
const Entry* endEntry()
{
    const Entry* i = table<E>();
    while (i->name)
        ++i;
    return i;
}

}

template <typename E>
const char* toString(E value)
{
    const Entry* i = detail::findByValue(value);
    TTS_ASSERT((*i).name);
    return i->name;
}

// Tolerant lookup: sets isOk and returns the end value for an unknown name.
template <typename E>
E fromString(const char* name, bool& isOk)
{
    for (const Entry* i = table<E>(); i->name; ++i)
    {
        if (std::strcmp(i->name, name) == 0)
        {
            isOk = true;
            return static_cast<E>(i->value);
        }
    }
    isOk = false;
    return static_cast<E>(detail::endEntry<E>()->value);
}

template <typename E>
E fromString(const char* name)
{
    bool isOk = false;
    const E value = fromString<E>(name, isOk);
    TTS_ASSERT(isOk);
    return value;
}

template <typename E>
E first()
{
    return static_cast<E>(table<E>()->value);
}

template <typename E>
E end()
{
    return static_cast<E>(detail::endEntry<E>()->value);
}

template <typename E>
E next(E value)
{
    const Entry* i = detail::findNamed(value);
    TTS_ASSERT(i);
    return static_cast<E>((i + 1)->value);
}

} } }
