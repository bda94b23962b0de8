/*
 * Tells which vector instruction sets the running processor can execute and picks the fastest one.
 * On x86 it asks the compiler's CPU-feature builtins; elsewhere only Portable is supported.
 */
#include <core/processor/acoustic/vocoder/instruction_set.h>

#include <initializer_list>

namespace tts { namespace engine { namespace vocoder {

bool isSupported(InstructionSet set)
{
#if defined(__x86_64__) || defined(__i386__)
    // Fills in the data that __builtin_cpu_supports reads.
    __builtin_cpu_init();
#endif
    switch (set)
    {
    case InstructionSet::Portable:
        return true;
#if defined(__x86_64__) || defined(__i386__)
    // The checks include the system's saving of the wide registers.
    case InstructionSet::Avx2Fma:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case InstructionSet::Avx512:
        return __builtin_cpu_supports("avx512f");
#else
    case InstructionSet::Avx2Fma:
    case InstructionSet::Avx512:
        return false;
#endif
    }
    return false;
}

InstructionSet bestInstructionSet()
{
    // The sets are tried fastest first, so a processor with AVX-512 gets Avx512 even when it also
    // has AVX2 and FMA.
    for (InstructionSet set : {InstructionSet::Avx512, InstructionSet::Avx2Fma})
        if (isSupported(set))
            return set;
    return InstructionSet::Portable;
}

const char* nameOf(InstructionSet set)
{
    switch (set)
    {
    case InstructionSet::Portable:
        return "portable";
    case InstructionSet::Avx2Fma:
        return "AVX2+FMA";
    case InstructionSet::Avx512:
        return "AVX-512";
    }
    // Reached only for a value outside the enum's named members.
    return "?";
}

} } }
