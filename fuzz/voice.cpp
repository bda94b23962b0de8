// An HTS voice file as the voice resource holds it: it is checked and, when
// the check finds it sound, loaded into the synthesiser.
#include "support/fuzz_environment.h"

#include <core/processor/acoustic/tools/loaded_voice.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tts::engine::labToSpeech::LoadedVoice voice(veltra::fuzz::engineAllocator(), data, size);
    return 0;
}
