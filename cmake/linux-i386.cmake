# The 32-bit x86 Linux build of the tree on an x86-64 Debian machine, against
# Debian's i386 libraries (multiarch; scripts/install-test-deps.sh installs them).
# It runs the test suite as 32-bit code: sizes, overflow and floating point
# of the architecture that the shipped Windows program runs on. Where the
# kernel executes no 32-bit code, the programs run through qemu's user-mode
# emulation (binfmt_misc). scripts/build.sh --i386 uses it.
#
# Floating point as in the shipped program (cmake/mingw-i686.cmake): SSE2
# rather than the i686 default of x87, whose 80-bit intermediates give other
# roundings than the 64-bit build.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")
# pkg-config finds the i386 libraries' files only.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig")
