#pragma once
// The program's arguments as UTF-8 text.

#include <string>
#include <vector>

namespace wi::platform::os {

// The arguments after the program's name. On POSIX they are argv's bytes; on
// Windows argv holds them in the ANSI code page, which loses every character
// outside it, so they are taken from the wide command line instead.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace wi::platform::os
