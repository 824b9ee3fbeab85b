# Shared part of the MinGW-w64 toolchain files: the including file sets ALM_MINGW_TRIPLE first.
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model gives the full C++20 thread library; linking everything statically keeps
# winpthread, libgcc and libstdc++ inside the executable, so it needs no DLL beyond Windows' own.
set(CMAKE_C_COMPILER ${ALM_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ALM_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ALM_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ALM_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
