#pragma once

#include <utility>

namespace sapi { namespace com {

// Holds one reference to a COM object and releases it when it goes.
template <typename Interface>
class ComRef
{
public:
    ComRef() = default;
    // Takes a reference of its own to `object`.
    explicit ComRef(Interface* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComRef(const ComRef& other) : ComRef(other.m_object) {}
    ComRef(ComRef&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ComRef& operator=(ComRef other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComRef()
    {
        if (m_object)
            m_object->Release();
    }

    Interface* Get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    Interface* m_object = nullptr;
};

} }
