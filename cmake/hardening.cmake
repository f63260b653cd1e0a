# The Linux programs are built hardened as Debian hardens its own: the
# plug-in holds bearer tokens and reads replies and files it did not write, so
# a memory fault in it must not turn into running an attacker's code.
#  - position-independent (its own code is placed at a random address);
#  - full RELRO: every symbol bound at start-up, then the GOT made read-only;
#  - a canary in every function with an array or an address-taken local;
#  - checked copies where the compiler knows the size of the destination;
#  - stack probes, so that a large frame cannot jump over the guard page;
#  - code for indirect-branch tracking and shadow stacks (CET); the linker
#    marks the program for them only once every part linked in has them.
# The static archives we link (zlib, RE2, utf8proc) keep Debian's own flags.
# tests/hardening checks the built program for every one of these.
# On Windows the code gets the canaries here, and every executable the stack
# protector's run time (libssp); the program's header flags are set in
# cmake/windows_program.cmake.
if(WIN32)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong)
  return()
endif()

# Position-independent code for everything but shared objects (which CMake
# builds as -fPIC), and -pie for every executable.
add_compile_options($<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>>:-fPIE>)
add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie> LINKER:-z,relro LINKER:-z,now)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
# Each unit's options recorded in a section that is never loaded, so that the
# check can see them for the flags that leave no mark in the headers.
add_compile_options(-frecord-gcc-switches)

# glibc checks the calls only when optimizing (and warns, which -Werror turns
# into an error, otherwise); under the sanitizers their own checks of the same
# calls take its place.
set(wi_optimization_flags "${CMAKE_CXX_FLAGS}")
if(CMAKE_BUILD_TYPE)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" wi_build_type)
  string(APPEND wi_optimization_flags " ${CMAKE_CXX_FLAGS_${wi_build_type}}")
endif()
string(REGEX MATCHALL "(^| )-O[^ ]*" wi_optimization_levels "${wi_optimization_flags}")
list(POP_BACK wi_optimization_levels wi_optimization_level)
set(WI_FORTIFY OFF)
if(NOT WI_SANITIZE AND wi_optimization_level AND NOT wi_optimization_level MATCHES "-O0$")
  set(WI_FORTIFY ON)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3)
endif()
