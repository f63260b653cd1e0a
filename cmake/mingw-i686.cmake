# 32-bit Windows (the program that is shipped).
set(WI_MINGW_ARCH i686)
# SSE2 floating point, which every processor that runs a supported Windows
# has, rather than the i686 default of x87 with its 80-bit intermediates; the
# 32-bit Linux test build (cmake/linux-i386.cmake) makes the same choice.
# Windows keeps the stack 4-byte aligned, so functions that need more realign it.
set(WI_MINGW_ARCH_FLAGS "-msse2 -mfpmath=sse -mstackrealign")
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
