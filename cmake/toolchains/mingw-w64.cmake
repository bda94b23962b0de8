# Cross-compiling for Windows with Debian's mingw-w64, included by the
# per-architecture toolchain files after they set VELTRA_MINGW_TRIPLET.
#
# The dependencies come from a staged folder of Windows builds (see
# scripts/build-windows.sh), named by the cache variable VELTRA_WINDOWS_DEPS;
# libraries, headers and packages are looked up there and in mingw-w64's own
# folder only, so no header or library of the build machine (/usr/include,
# /usr/lib) ever reaches a Windows binary.

set(CMAKE_SYSTEM_NAME Windows)

# Only the posix thread model of Debian's compilers has std::thread and
# std::mutex; the unsuffixed names may point at the win32 model.
set(CMAKE_C_COMPILER ${VELTRA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELTRA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELTRA_MINGW_TRIPLET}-windres)
find_program(VELTRA_WIDL ${VELTRA_MINGW_TRIPLET}-widl)

set(VELTRA_WINDOWS_DEPS "" CACHE PATH "Staged Windows builds of the dependencies")
# try_compile projects read this toolchain file again and need the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTRA_WINDOWS_DEPS VELTRA_MINGW_TRIPLET)

set(CMAKE_FIND_ROOT_PATH ${VELTRA_WINDOWS_DEPS} /usr/${VELTRA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ run-times are linked in, so a module or program needs no
# libstdc++, libgcc or winpthread DLL beside it.
set(static_runtime "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${static_runtime}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${static_runtime}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${static_runtime}")
unset(static_runtime)
