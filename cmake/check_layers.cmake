# cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
#
# Checks the include graph of the tree's own headers, "..." and <...> alike,
# against the layers of the design:
#   plugin -> client -> models -> platform
#   plugin -> sdk -> platform
# A folder includes headers of its own layer and of the layers below it on its
# path only (so sdk includes neither models nor client, and platform only
# itself). Within one layer the modules (the folders with a CMakeLists.txt of
# their own; a testing/ folder belongs to the module above it) include one
# another without a cycle. The end-to-end tests and benchmarks (tests/, bench/)
# are no layer: they may include anything, and of the layers only the tests
# (*_test.cpp files and testing/ folders) may include them.
cmake_minimum_required(VERSION 3.25)  # if(IN_LIST)

set(project_tops platform models client sdk plugin tests bench)
set(layers platform models client sdk plugin)
set(may_include_platform platform)
set(may_include_models models platform)
set(may_include_client client models platform)
set(may_include_sdk sdk platform)
set(may_include_plugin plugin sdk client models platform)

# The module folder of a folder of the tree: the nearest one up with a CMakeLists.txt.
function(module_of folder out)
  set(dir "${folder}")
  while(NOT EXISTS "${SOURCE_DIR}/${dir}/CMakeLists.txt" AND dir MATCHES "/")
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

set(violations "")
set(edges "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp"
       "${SOURCE_DIR}/${layer}/*.c" "${SOURCE_DIR}/${layer}/*.h.in")
  foreach(file IN LISTS files)
    get_filename_component(file_dir "${file}" DIRECTORY)
    set(is_test FALSE)
    if(file MATCHES "_test\\.cpp$" OR file MATCHES "(^|/)testing/")
      set(is_test TRUE)
    endif()
    module_of("${file_dir}" file_module)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]*" top "${header}")
      if(NOT top IN_LIST project_tops)
        # A header named from the including file's folder is one of ours too.
        if(EXISTS "${SOURCE_DIR}/${file_dir}/${header}")
          file(RELATIVE_PATH header "${SOURCE_DIR}" "${SOURCE_DIR}/${file_dir}/${header}")
          string(REGEX MATCH "^[^/]*" top "${header}")
        else()
          continue()
        endif()
      endif()
      if(top IN_LIST layers)
        if(NOT top IN_LIST may_include_${layer})
          string(REPLACE ";" ", " below "${may_include_${layer}}")
          list(APPEND violations "${file} (${layer}) includes ${header} (${top}), but ${layer} includes only ${below}")
        elseif(top STREQUAL layer)
          get_filename_component(header_dir "${header}" DIRECTORY)
          module_of("${header_dir}" header_module)
          if(NOT header_module STREQUAL file_module)
            list(APPEND edges "${file_module}>${header_module}")
          endif()
        endif()
      elseif(NOT is_test)
        list(APPEND violations "${file} (${layer}) includes ${header}: only tests include headers of ${top}/")
      endif()
    endforeach()
  endforeach()
endforeach()

# Cycles between the modules of one layer: drop, again and again, every include
# that ends at a module including none still left or starts at a module that
# none still left includes; the includes that remain form the cycles.
list(REMOVE_DUPLICATES edges)
set(remaining "${edges}")
set(changed TRUE)
while(changed)
  set(changed FALSE)
  set(sources "")
  set(targets "")
  foreach(edge IN LISTS remaining)
    string(REGEX REPLACE ">.*" "" from "${edge}")
    string(REGEX REPLACE ".*>" "" to "${edge}")
    list(APPEND sources "${from}")
    list(APPEND targets "${to}")
  endforeach()
  set(kept "")
  foreach(edge IN LISTS remaining)
    string(REGEX REPLACE ">.*" "" from "${edge}")
    string(REGEX REPLACE ".*>" "" to "${edge}")
    if(to IN_LIST sources AND from IN_LIST targets)
      list(APPEND kept "${edge}")
    else()
      set(changed TRUE)
    endif()
  endforeach()
  set(remaining "${kept}")
endwhile()
if(remaining)
  string(REPLACE ">" " includes " cycle_text "${remaining}")
  string(REPLACE ";" ", " cycle_text "${cycle_text}")
  list(APPEND violations "modules of one layer include one another in a cycle: ${cycle_text}")
endif()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "The include graph breaks the layers:\n  ${text}")
endif()
list(LENGTH edges edge_count)
message(STATUS "layers: every include follows the layers; ${edge_count} includes between modules of one layer, no cycle")
