# 32-bit Windows, for 32-bit speech clients. Its programs are built but not
# run: the build machines cannot execute 32-bit code.
set(VELTRA_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR X86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
