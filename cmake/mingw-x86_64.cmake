# A 64-bit Windows build of the same sources, for running the end-to-end tests under a Wine that
# can only run 64-bit programs (a kernel without 32-bit emulation). The product stays 32-bit.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ALM_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
