# The test code itself compiles at a lower level than the code under test
# keeps: -O1 in a release build (about a third faster than -O2), -O0 under the
# sanitizers (two to three times faster than their -O1).
function(wi_test_code_options target)
  if(WI_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
endfunction()

# Test executables link with lld where it is there: three to five times
# faster than GNU ld on these, most of all under the sanitizers with their
# debug information. The plug-in keeps the linker its build chose.
include(CheckLinkerFlag)
if(NOT WIN32)
  check_linker_flag(CXX "-fuse-ld=lld" WI_TESTS_LINK_WITH_LLD)
endif()
function(wi_test_link_options target)
  if(WI_TESTS_LINK_WITH_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

# wi_add_test_headers()
#
# GoogleTest and the standard headers that the tests include most, compiled
# once for every test executable (a precompiled header, compiled with the
# tests' own options): parsing them took about a quarter of each test unit's
# compile. Call after the project-wide compile options are set. The Windows
# tests, a few files, do without.
function(wi_add_test_headers)
  if(NOT BUILD_TESTING OR WIN32)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wi_test_headers.cpp CONTENT "")
  add_library(wi_test_headers OBJECT ${CMAKE_BINARY_DIR}/wi_test_headers.cpp)
  target_link_libraries(wi_test_headers PRIVATE GTest::gtest)
  # Every test unit compiles with -pthread, as those that use RE2 must: the
  # _REENTRANT it defines must match the header's.
  target_compile_options(wi_test_headers PRIVATE -pthread)
  wi_test_code_options(wi_test_headers)
  target_precompile_headers(wi_test_headers PRIVATE
    <gtest/gtest.h> <algorithm> <chrono> <cstdint> <cstdlib> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <sstream> <string> <string_view> <thread> <vector>)
endfunction()

# wi_module(<name> [SEPARATE_SOURCES] [SEPARATE_TESTS] [TESTS_ONE_BY_ONE] [DEPS <targets>...] [TEST_DEPS <targets>...])
#
# Builds the non-test sources of the calling folder into the static library
# wi_<name> and, when the folder has *_test.cpp files, a GoogleTest executable
# wi_<name>_tests registered with CTest. The include root is the source tree,
# so headers are included by their path from the top ("platform/json/writer.h").
# The library's sources compile in units of up to 16 files (CMake's unity
# build): most of a small file's compile time goes on the same standard and
# library headers. Names in their unnamed namespaces must therefore differ
# between the files of one folder; SEPARATE_SOURCES compiles them one by one,
# for folders of a few large files that each alias the same names.
# SEPARATE_TESTS compiles the test files one by one, for folders whose test
# files keep fixtures of the same names in their own anonymous namespaces.
# TESTS_ONE_BY_ONE registers each test of the binary as a CTest case of its
# own (<name>.<Suite>.<Test>), for a binary of long tests.
#
# Operating-system sides: foo_windows.cpp is built for Windows only and takes
# the place of foo.cpp there; foo_posix.cpp is built everywhere but Windows.
# The tests of Windows are the *_windows_test.cpp files, and only they are
# built there (the others rely on POSIX). Tests are built when BUILD_TESTING
# is on.
function(wi_module name)
  cmake_parse_arguments(ARG "SEPARATE_SOURCES;SEPARATE_TESTS;TESTS_ONE_BY_ONE" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  wi_select_os_sources(sources)
  wi_select_os_tests(tests)
  if(NOT BUILD_TESTING)
    set(tests "")
  endif()
  set(target wi_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    if(NOT ARG_SEPARATE_SOURCES)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(tests)
    add_executable(${target}_tests ${tests})
    # The test files of a folder compile as one unit: each of them spends
    # most of its compile time on the same GoogleTest and library headers.
    if(NOT ARG_SEPARATE_TESTS)
      set_target_properties(${target}_tests PROPERTIES UNITY_BUILD ON)
    endif()
    wi_test_code_options(${target}_tests)
    wi_test_link_options(${target}_tests)
    if(TARGET wi_test_headers)
      target_precompile_headers(${target}_tests REUSE_FROM wi_test_headers)
      target_compile_options(${target}_tests PRIVATE -pthread)
    endif()
    # The Windows tests need the module alone; the test helpers are POSIX programs.
    if(WIN32)
      set(ARG_TEST_DEPS "")
    endif()
    target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(ARG_TESTS_ONE_BY_ONE)
      wi_add_tests_one_by_one(${name} ${target}_tests ${tests})
    else()
      add_test(NAME ${name} COMMAND ${target}_tests)
      set_tests_properties(${name} PROPERTIES TIMEOUT 300
        ENVIRONMENT "WI_BINARY_DIR=${CMAKE_BINARY_DIR};WI_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    endif()
  endif()
endfunction()

# wi_add_tests_one_by_one(<name> <executable> <test sources>...)
#
# One CTest case <name>.<Suite>.<Test> for each GoogleTest test the sources
# declare, so that a long binary runs its tests in parallel and each test has
# a time-out of its own. The tests are read from the TEST, TEST_F and TEST_P
# declarations; a parameterised test runs under every instantiation's prefix.
# The time-out only guards against a hang: a run of the large-reply tests
# under emulation or the sanitizers takes minutes.
function(wi_add_tests_one_by_one name executable)
  set(tests "")
  foreach(source IN LISTS ARGN)
    file(READ "${source}" text)
    string(REGEX MATCHALL "(TEST|TEST_F|TEST_P)\\([ \t\r\n]*[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*,[ \t\r\n]*[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*\\)"
           declarations "${text}")
    foreach(declaration IN LISTS declarations)
      string(REGEX REPLACE "^[A-Z_]+\\([ \t\r\n]*([A-Za-z0-9_]+)[ \t\r\n]*,[ \t\r\n]*([A-Za-z0-9_]+).*" "\\1.\\2"
             test "${declaration}")
      list(APPEND tests ${test})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES tests)
  list(SORT tests)
  if(NOT tests)
    message(FATAL_ERROR "${name}: no test found in its sources")
  endif()
  set(environment "WI_BINARY_DIR=${CMAKE_BINARY_DIR};WI_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  foreach(test IN LISTS tests)
    add_test(NAME ${name}.${test} COMMAND ${executable} "--gtest_filter=${test}:*/${test}/*")
    set_tests_properties(${name}.${test} PROPERTIES TIMEOUT 900 ENVIRONMENT "${environment}")
  endforeach()
  # Any test the scan above missed still runs, with the others it missed.
  list(JOIN tests ":" covered)
  list(JOIN tests "/*:*/" covered_instances)
  add_test(NAME ${name}.others COMMAND ${executable} "--gtest_filter=-${covered}:*/${covered_instances}/*")
  set_tests_properties(${name}.others PROPERTIES TIMEOUT 900 ENVIRONMENT "${environment}")
endfunction()

# wi_compile_failure_test(<name> <source> <regex> DEPS <targets>...)
#
# A CTest case that passes when <source> fails to compile with a diagnostic
# matching <regex>: for rules that the compiler enforces, so that a change
# that lets the wrong declaration through is seen.
function(wi_compile_failure_test name source regex)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(target wi_compile_failure_${name})
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  add_test(NAME compile_failure_${name}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
  set_tests_properties(compile_failure_${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "${regex}" RESOURCE_LOCK build_tree TIMEOUT 300)
endfunction()

# Keeps in the list variable `var` the sources of the operating system being built for.
function(wi_select_os_sources var)
  set(selected "")
  foreach(source IN LISTS ${var})
    get_filename_component(stem "${source}" NAME_WE)
    get_filename_component(dir "${source}" DIRECTORY)
    if(WIN32)
      if(stem MATCHES "_posix$" OR EXISTS "${dir}/${stem}_windows.cpp")
        continue()
      endif()
    elseif(stem MATCHES "_windows$")
      continue()
    endif()
    list(APPEND selected "${source}")
  endforeach()
  set(${var} "${selected}" PARENT_SCOPE)
endfunction()

# Keeps in the list variable `var` the tests of the operating system being built for.
function(wi_select_os_tests var)
  set(selected "")
  foreach(test IN LISTS ${var})
    get_filename_component(stem "${test}" NAME_WE)
    if((WIN32 AND stem MATCHES "_windows_test$") OR (NOT WIN32 AND NOT stem MATCHES "_windows_test$"))
      list(APPEND selected "${test}")
    endif()
  endforeach()
  set(${var} "${selected}" PARENT_SCOPE)
endfunction()
