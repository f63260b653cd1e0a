#pragma once
// The program's arguments as UTF-8 text.

#include <string>
#include <vector>

namespace wi::platform::os {

// The arguments after the program's name. On POSIX they are argv's bytes; on
// Windows argv holds them in the ANSI code page, which loses every character
// outside it, so they are taken from the wide command line instead.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The base name of the program as it was started (its name in the command
// line's first word: "wendric-iaas", on Windows "wendric-iaas.exe"); empty
// when the system does not tell.
std::string ProgramBaseName();

}  // namespace wi::platform::os
