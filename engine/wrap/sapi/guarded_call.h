#pragma once

#include <sapi/platform/types.h>

#include <new>

namespace sapi {

// The result of `call`, or of the exception that left it: nothing a call of
// the speech API does may throw into the host.
template <typename Call>
platform::HRESULT GuardedCall(Call call)
{
    try
    {
        return call();
    }
    catch (const std::bad_alloc&)
    {
        return platform::E_OUTOFMEMORY;
    }
    catch (...)
    {
        return platform::E_FAIL;
    }
}

}
