# Cross-compiling for Windows with mingw-w64, for the architecture in
# WI_MINGW_ARCH (i686 or x86_64), set by the two toolchain files that include
# this one. The -posix compilers are named on purpose: the default win32 thread
# model has no std::thread, std::mutex or std::shared_mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${WI_MINGW_ARCH})
set(WI_MINGW_TRIPLE ${WI_MINGW_ARCH}-w64-mingw32)

set(CMAKE_C_COMPILER ${WI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WI_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${WI_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${WI_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${WI_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come only from the mingw root and from the folder of
# cross-built dependencies (WI_WINDOWS_DEPS, given by scripts/build-windows.sh);
# build tools still come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${WI_MINGW_TRIPLE})
if(DEFINED ENV{WI_WINDOWS_DEPS})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{WI_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The architecture's code-generation flags (WI_MINGW_ARCH_FLAGS), for the
# libraries and the program alike.
if(WI_MINGW_ARCH_FLAGS)
  set(CMAKE_C_FLAGS_INIT "${WI_MINGW_ARCH_FLAGS}")
  set(CMAKE_CXX_FLAGS_INIT "${WI_MINGW_ARCH_FLAGS}")
endif()

# One self-contained program (no libgcc, libstdc++ or libwinpthread DLL), without symbols.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -s")
