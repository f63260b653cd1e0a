# wi_embed_files(<target> HEADER <include> NAMESPACE <ns> PREFIX <store prefix> NAME <stem> FILES <files>...)
#
# Generates ${CMAKE_BINARY_DIR}/generated/<stem>.cpp, which embeds FILES
# gzip-compressed under the store paths PREFIX + base name, and adds it to
# <target>. The generated code calls bindataRead and fills the asset types
# that HEADER declares in namespace <ns>.
function(wi_embed_files target)
  cmake_parse_arguments(ARG "" "HEADER;NAMESPACE;PREFIX;NAME" "FILES" ${ARGN})
  set(output "${CMAKE_BINARY_DIR}/generated/${ARG_NAME}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated"
    COMMAND wi_embed_files "${output}" "${ARG_HEADER}" "${ARG_NAMESPACE}" "${ARG_PREFIX}" ${ARG_FILES}
    DEPENDS wi_embed_files ${ARG_FILES}
    COMMENT "Embedding message files into ${ARG_NAME}.cpp"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
