# What the Windows sides of platform/ need beyond the Linux build: libcurl is
# linked (the Linux transport loads it at run time), and the system libraries
# of the console, the command line and the files.
target_link_libraries(wi_platform_http PUBLIC CURL::libcurl)
target_link_libraries(wi_platform_os PUBLIC shell32 advapi32)
