# wi_module(<name> [SEPARATE_TESTS] [DEPS <targets>...] [TEST_DEPS <targets>...])
#
# Builds the non-test sources of the calling folder into the static library
# wi_<name> and, when the folder has *_test.cpp files, a GoogleTest executable
# wi_<name>_tests registered with CTest. The include root is the source tree,
# so headers are included by their path from the top ("platform/json/writer.h").
# SEPARATE_TESTS compiles the test files one by one, for folders whose test
# files keep fixtures of the same names in their own anonymous namespaces.
#
# Operating-system sides: foo_windows.cpp is built for Windows only and takes
# the place of foo.cpp there; foo_posix.cpp is built everywhere but Windows.
# The tests of Windows are the *_windows_test.cpp files, and only they are
# built there (the others rely on POSIX). Tests are built when BUILD_TESTING
# is on.
function(wi_module name)
  cmake_parse_arguments(ARG "SEPARATE_TESTS" "" "DEPS;TEST_DEPS" ${ARGN})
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
    # The Windows tests need the module alone; the test helpers are POSIX programs.
    if(WIN32)
      set(ARG_TEST_DEPS "")
    endif()
    target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${target}_tests)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300
      ENVIRONMENT "WI_BINARY_DIR=${CMAKE_BINARY_DIR};WI_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endif()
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
