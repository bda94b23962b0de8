#pragma once

#include <sapi/platform/sp_object_with_token.h>
#include <sapi/platform/sp_tts_engine.h>
#include <sapi/platform/types.h>

#include <functional>
#include <memory>

namespace sapi {

// The object of the engine class, as the host holds it: a voice that takes
// its voice token.
class EngineObject : public platform::ISpTTSEngine, public platform::ISpObjectWithToken
{
};

// Makes one engine object. A failure result (construction failed) leaves
// `object` empty.
using EngineObjectCreator = std::function<platform::HRESULT(std::unique_ptr<EngineObject>& object)>;

}
