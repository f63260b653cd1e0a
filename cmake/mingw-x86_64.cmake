# 64-bit Windows (the twin that runs the tests under wine64).
set(WI_MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
