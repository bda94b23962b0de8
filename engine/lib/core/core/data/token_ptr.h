#pragma once

#include <boost/intrusive_ptr.hpp>

namespace tts { namespace engine {

class TokenBase;

// Owning pointer to a token: copying it counts a reference, dropping the
// last one destroys the token through its type's run-time allocator.
template <typename T>
using TokenPtr = boost::intrusive_ptr<T>;

void intrusive_ptr_add_ref(TokenBase* token);
void intrusive_ptr_release(TokenBase* token);

// Down-cast of a token pointer whose type the caller has made sure of.
template <typename T, typename U>
TokenPtr<T> tokenCast(const TokenPtr<U>& token)
{
    return boost::static_pointer_cast<T>(token);
}

} }
