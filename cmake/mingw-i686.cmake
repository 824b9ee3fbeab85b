# Cross build of the real program for 32-bit Windows with Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ALM_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
# The x87 unit keeps intermediate results in 80 bits, so the program's single-precision rules (the
# navigation, the instruments' stored values) would round differently from every other build. SSE2
# arithmetic rounds each single as it is formed; every processor that runs a supported Windows has it.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
