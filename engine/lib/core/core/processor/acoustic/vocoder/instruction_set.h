#pragma once

namespace tts { namespace engine { namespace vocoder {

// The vector instructions the MLSA filter is compiled for. Portable is
// plain C++ and gives hts_engine's samples bit for bit; the others fuse
// multiply-adds, which may move a sample by one 16-bit step.
enum class InstructionSet
{
    Portable,
    Avx2Fma,
    Avx512
};

// The fastest set the processor running the program has (Portable on a
// processor that is not x86).
InstructionSet bestInstructionSet();

// True when the processor running the program can execute `set`.
bool isSupported(InstructionSet set);

const char* nameOf(InstructionSet set);

} } }
