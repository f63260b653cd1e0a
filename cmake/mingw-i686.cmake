# 32-bit Windows (the program that is shipped).
set(WI_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
