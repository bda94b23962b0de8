# 64-bit Windows. Test programs run under Wine: CTest starts them through
# cmake/wine-run.sh, which sets Wine up for them.
set(VELTRA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../wine-run.sh ABSOLUTE)
