#pragma once

namespace tts { namespace engine {

class AllocatorBase;

// One run-time object of each listed class, all made with the same parent
// allocator: constructed in list order (each registers its type while it
// lives) and destroyed in reverse order. If one constructor fails, the ones
// already built are destroyed again and the failure passes on.
template <typename... RunTimes>
class RunTimeSet;

template <>
class RunTimeSet<>
{
public:
    explicit RunTimeSet(AllocatorBase&) {}
};

template <typename First, typename... Rest>
class RunTimeSet<First, Rest...>
{
public:
    explicit RunTimeSet(AllocatorBase& parent) : m_first(parent), m_rest(parent) {}

private:
    First m_first;
    RunTimeSet<Rest...> m_rest;
};

} }
