# What the Windows sides of platform/ need beyond the Linux build: libcurl is
# linked (the Linux transport loads it at run time), and the system libraries
# of the console, the command line and the files.
target_link_libraries(wi_platform_http PUBLIC CURL::libcurl)
target_link_libraries(wi_platform_os PUBLIC shell32 advapi32)

# The program's papers, embedded as resources: a manifest (run as the invoking
# user without file and registry virtualization, the supported Windows
# versions, paths beyond MAX_PATH) and a version resource with the plug-in's
# name and version, read from the metadata the program answers with.
file(STRINGS "${CMAKE_SOURCE_DIR}/plugin/wendric_iaas_cli_plugin.cpp" wi_version_line
     REGEX "metadata\\.Version = \\{[0-9]+, [0-9]+, [0-9]+\\};")
if(NOT wi_version_line MATCHES "\\{([0-9]+), ([0-9]+), ([0-9]+)\\}")
  message(FATAL_ERROR "the plug-in's version was not found in plugin/wendric_iaas_cli_plugin.cpp")
endif()
set(WI_VERSION_MAJOR ${CMAKE_MATCH_1})
set(WI_VERSION_MINOR ${CMAKE_MATCH_2})
set(WI_VERSION_BUILD ${CMAKE_MATCH_3})
set(WI_VERSION "${WI_VERSION_MAJOR}.${WI_VERSION_MINOR}.${WI_VERSION_BUILD}")
set(WI_MANIFEST_FILE "${CMAKE_BINARY_DIR}/wendric-iaas.manifest")
configure_file("${CMAKE_SOURCE_DIR}/cmake/windows/wendric-iaas.manifest" "${WI_MANIFEST_FILE}" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/cmake/windows/wendric-iaas.rc.in" "${CMAKE_BINARY_DIR}/wendric-iaas.rc" @ONLY)
enable_language(RC)
target_sources(wendric-iaas PRIVATE "${CMAKE_BINARY_DIR}/wendric-iaas.rc")
set_property(SOURCE "${CMAKE_BINARY_DIR}/wendric-iaas.rc" APPEND PROPERTY OBJECT_DEPENDS "${WI_MANIFEST_FILE}")

# The helpers of the wine tests (tests/windows/windows_e2e.cpp): the console
# probe runs the program in its console and reports what the program left
# changed there; the pipe reader reads a named pipe the program writes to.
if(BUILD_TESTING)
  add_executable(wi_console_probe "${CMAKE_SOURCE_DIR}/tests/windows/console_probe_windows.cpp")
  target_link_libraries(wi_console_probe PRIVATE shell32)
  add_executable(wi_pipe_reader "${CMAKE_SOURCE_DIR}/tests/windows/pipe_reader_windows.cpp")
  target_link_libraries(wi_pipe_reader PRIVATE shell32)
  foreach(helper wi_console_probe wi_pipe_reader)
    target_include_directories(${helper} PRIVATE "${CMAKE_SOURCE_DIR}")
  endforeach()
endif()

# Hardened as Windows expects (scripts/build-windows.sh checks the header):
# loaded at a random address, with the base relocations that needs kept; data
# never executable; aware of terminal services (no compatibility shims); the
# 64-bit twin relocatable anywhere in its address space, the 32-bit program
# given the whole 4 GB a 64-bit Windows offers it (the stack protector is set
# in cmake/hardening.cmake).
target_link_options(wendric-iaas PRIVATE LINKER:--dynamicbase,--enable-reloc-section,--nxcompat,--tsaware)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  target_link_options(wendric-iaas PRIVATE LINKER:--high-entropy-va)
else()
  target_link_options(wendric-iaas PRIVATE LINKER:--large-address-aware)
endif()
