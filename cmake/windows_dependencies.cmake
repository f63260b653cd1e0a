# The libraries of the Windows program under the target names the modules use
# on Linux. zlib is Debian's mingw package; RE2, utf8proc and libcurl (with
# Schannel for TLS) are cross-built by scripts/build-windows.sh into
# WI_WINDOWS_DEPS. Everything is linked statically.
if(NOT WI_WINDOWS_DEPS)
  message(FATAL_ERROR "WI_WINDOWS_DEPS must name the folder of the cross-built libraries (see scripts/build-windows.sh)")
endif()
if(NOT WI_HOST_HEADERS)
  message(FATAL_ERROR "WI_HOST_HEADERS must name a folder holding a link to the nlohmann headers")
endif()

find_package(Threads REQUIRED)
# GoogleTest, cross-built too, for the Windows tests of the 64-bit twin.
if(BUILD_TESTING)
  find_package(GTest REQUIRED CONFIG)
endif()

function(wi_imported_library target library)
  cmake_parse_arguments(ARG "" "" "INCLUDES;DEFINES;LINKS" ${ARGN})
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${library}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}"
    INTERFACE_LINK_LIBRARIES "${ARG_LINKS}")
endfunction()

set(wi_mingw_root /usr/${WI_MINGW_TRIPLE})
wi_imported_library(ZLIB::ZLIB ${wi_mingw_root}/lib/libz.a INCLUDES ${wi_mingw_root}/include)
wi_imported_library(PkgConfig::RE2 ${WI_WINDOWS_DEPS}/lib/libre2.a
  INCLUDES ${WI_WINDOWS_DEPS}/include LINKS Threads::Threads)
wi_imported_library(PkgConfig::UTF8PROC ${WI_WINDOWS_DEPS}/lib/libutf8proc.a
  INCLUDES ${WI_WINDOWS_DEPS}/include DEFINES UTF8PROC_STATIC)
wi_imported_library(CURL::libcurl ${WI_WINDOWS_DEPS}/lib/libcurl.a
  INCLUDES ${WI_WINDOWS_DEPS}/include DEFINES CURL_STATICLIB
  LINKS ZLIB::ZLIB ws2_32 crypt32 bcrypt secur32 advapi32 winmm)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${WI_HOST_HEADERS}")
