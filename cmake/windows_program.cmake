# What the Windows sides of platform/ need beyond the Linux build: libcurl is
# linked (the Linux transport loads it at run time), and the system libraries
# of the console, the command line and the files.
target_link_libraries(wi_platform_http PUBLIC CURL::libcurl)
target_link_libraries(wi_platform_os PUBLIC shell32 advapi32)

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
