# Links zlib, RE2 and utf8proc from their static archives where the system
# has them (Debian ships libz.a, libre2.a and libutf8proc.a in the -dev
# packages). The plug-in starts once per command, and every shared library
# costs its start-up: mapping, symbol look-ups and relocations by the dynamic
# loader, and the page faults of touching it. Call after the find_package and
# pkg_check_modules calls that made the targets.
option(WI_STATIC_ARCHIVES "Link zlib, RE2 and utf8proc from their static archives when present" ON)

function(wi_use_archive target archive_name)
  if(NOT WI_STATIC_ARCHIVES OR NOT TARGET ${target})
    return()
  endif()
  find_library(WI_ARCHIVE_${archive_name} NAMES ${archive_name})
  if(NOT WI_ARCHIVE_${archive_name})
    message(STATUS "no ${archive_name}: ${target} stays shared")
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    # pkg-config targets: their link libraries are the shared objects' paths.
    get_target_property(libraries ${target} INTERFACE_LINK_LIBRARIES)
    list(FILTER libraries EXCLUDE REGEX "\\.so(\\.[0-9]+)*$")
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${WI_ARCHIVE_${archive_name}};${libraries}")
  else()
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${WI_ARCHIVE_${archive_name}}")
    get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
    if(configurations)
      foreach(configuration IN LISTS configurations)
        set_target_properties(${target} PROPERTIES IMPORTED_LOCATION_${configuration} "${WI_ARCHIVE_${archive_name}}")
      endforeach()
    endif()
  endif()
endfunction()

wi_use_archive(ZLIB::ZLIB libz.a)
# RE2's archive needs the thread library its shared object links itself.
wi_use_archive(PkgConfig::RE2 libre2.a)
if(WI_STATIC_ARCHIVES AND WI_ARCHIVE_libre2.a)
  set_property(TARGET PkgConfig::RE2 APPEND PROPERTY INTERFACE_LINK_LIBRARIES Threads::Threads)
endif()
wi_use_archive(PkgConfig::UTF8PROC libutf8proc.a)

# Every function and object in a section of its own, so that the linker can
# leave out what the executable never calls: a smaller image is mapped and
# faulted in at every start.
if(WI_STATIC_ARCHIVES)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

# The plug-in executable: the C++ run time and libgcc in the executable itself
# (not under the sanitizers, whose run time replaces the allocation
# operators), and unused sections dropped.
# Relative relocations packed (DT_RELR): the dynamic loader reads a few
# kilobytes instead of a table of 130 KB at every start.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" WI_LINKER_PACKS_RELOCATIONS)

# The Linux program as it is shipped (not under the sanitizers) starts for
# every command, and most of its start-up is the kernel faulting in the image
# (and, around every fault, the pages next to it, which all count as resident
# memory). So the functions and data objects that start-up touches are placed
# together by lld: at every build a twin of the program, linked the same way
# without the list, runs the start-up commands under valgrind
# (scripts/startup-order.sh), and the program is linked with the list that
# writes. Without valgrind or lld the program is linked in the usual order.
option(WI_STARTUP_LAYOUT "Link the Linux program with its start-up functions and data together (needs lld and valgrind)" ON)
# (x86-64 only: the script knows where valgrind loads a program there.)
if(WI_STARTUP_LAYOUT AND WI_STATIC_ARCHIVES AND NOT WI_SANITIZE AND NOT WIN32
   AND CMAKE_SIZEOF_VOID_P EQUAL 8 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  check_linker_flag(CXX "-fuse-ld=lld" WI_HAS_LLD)
  find_program(WI_VALGRIND valgrind)
  find_program(WI_PYTHON3 python3)
  if(WI_HAS_LLD AND WI_VALGRIND AND WI_PYTHON3)
    set(WI_ORDER_STARTUP ON)
  else()
    message(STATUS "no lld, valgrind or python3: the start-up functions are not grouped (scripts/install-deps.sh installs them)")
  endif()
endif()

# Call after the executable's sources and libraries are given.
function(wi_lean_executable target)
  if(NOT WI_STATIC_ARCHIVES)
    return()
  endif()
  set(options -Wl,--gc-sections)
  if(NOT WI_SANITIZE)
    list(APPEND options -static-libstdc++ -static-libgcc)
  endif()
  if(WI_ORDER_STARTUP)
    list(APPEND options -fuse-ld=lld)
    set(twin ${target}_startup_profile)
    get_target_property(sources ${target} SOURCES)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    add_executable(${twin} ${sources})
    target_link_libraries(${twin} PRIVATE ${libraries})
    target_link_options(${twin} PRIVATE ${options})
    set(order_file ${CMAKE_BINARY_DIR}/startup_order.txt)
    # A list that cannot be made costs speed, not correctness: the program is
    # then linked in the usual order, with a warning.
    add_custom_command(OUTPUT ${order_file}
      COMMAND bash -c "bash \"$0\" \"$1\" \"$2\" || { echo 'warning: no start-up order list' >&2; : > \"$2\"; }"
        ${CMAKE_SOURCE_DIR}/scripts/startup-order.sh $<TARGET_FILE:${twin}> ${order_file}
      DEPENDS ${twin} ${CMAKE_SOURCE_DIR}/scripts/startup-order.sh
      COMMENT "Listing the functions and data that ${target} touches at start-up" VERBATIM)
    add_custom_target(${target}_startup_order DEPENDS ${order_file})
    add_dependencies(${target} ${target}_startup_order)
    target_link_options(${target} PRIVATE ${options} "-Wl,--symbol-ordering-file=${order_file}"
      -Wl,--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order_file})
  else()
    if(WI_LINKER_PACKS_RELOCATIONS)
      list(APPEND options -Wl,-z,pack-relative-relocs)
    endif()
    target_link_options(${target} PRIVATE ${options})
  endif()
endfunction()
