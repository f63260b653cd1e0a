# cmake -DSOURCE_DIR=<tree> [-DCLANG_FORMAT=<program>] -P check_format.cmake
#
# Fails when a tracked .h, .cpp or .c file differs from what clang-format
# makes of it with the tree's .clang-format. The tree is formatted with
# clang-format 14 (Debian's package clang-format, which scripts/install-test-deps.sh
# installs); another major version formats some constructs differently, so it
# is refused rather than trusted.
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
endif()
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "format: clang-format not found (scripts/install-test-deps.sh installs it)")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "format: the tree is formatted with clang-format 14; ${CLANG_FORMAT} is \"${version}\"")
endif()

# The tracked files; outside a git checkout, the sources below the tree's folders.
find_program(GIT git)
set(files "")
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT}" ls-files -- "*.h" "*.cpp" "*.c" WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "format: git ls-files failed in ${SOURCE_DIR}")
  endif()
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" files "${listed}")
else()
  foreach(root platform models client sdk plugin tests bench)
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${root}/*.h" "${SOURCE_DIR}/${root}/*.cpp"
         "${SOURCE_DIR}/${root}/*.c")
    list(APPEND files ${found})
  endforeach()
  list(APPEND files main.cpp)
endif()
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "format: no source files found in ${SOURCE_DIR}")
endif()

# In batches, to keep each command line short; --dry-run --Werror names every
# file that would change and fails.
set(differing "")
set(batch "")
set(index 0)
foreach(file IN LISTS files)
  list(APPEND batch "${file}")
  math(EXPR index "${index} + 1")
  list(LENGTH batch batch_size)
  if(batch_size EQUAL 100 OR index EQUAL count)
    execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${batch} WORKING_DIRECTORY "${SOURCE_DIR}"
                    RESULT_VARIABLE status ERROR_VARIABLE messages OUTPUT_QUIET)
    if(NOT status EQUAL 0)
      string(REGEX MATCHALL "[^\n]+: (error|warning): code should be clang-formatted" hits "${messages}")
      foreach(hit IN LISTS hits)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: (error|warning): .*" "" path "${hit}")
        list(APPEND differing "${path}")
      endforeach()
      if(NOT hits)
        message(FATAL_ERROR "format: clang-format failed:\n${messages}")
      endif()
    endif()
    set(batch "")
  endif()
endforeach()
if(differing)
  list(REMOVE_DUPLICATES differing)
  list(JOIN differing "\n  " text)
  message(FATAL_ERROR "format: these files differ from clang-format's output (run clang-format -i on them):\n  ${text}")
endif()
message(STATUS "format: ${count} files as clang-format writes them")
