#pragma once
// Terminal services of the operating system: whether a file is a terminal and reading a secret
// from one without echo. One set of functions; POSIX now, a Windows side behind the same names.

#include <string>

#include "platform/errors/error.h"

namespace wi::platform::term {

// Whether fd is a terminal, that is whether its terminal mode can be read.
bool IsTerminal(int fd);

// Reads one line from the terminal fd with echo switched off (line input and the control keys stay
// on). Bytes up to the line feed are the result, carriage returns dropped, nothing trimmed; at end
// of input the bytes read so far are the result when there are any, otherwise EndOfInput().
// The terminal's mode is saved first (a failure to read it is the error) and restored afterwards.
// An interrupt or termination signal during the read restores the saved mode and ends the process
// at once with interrupt_exit_status, printing nothing.
Result<std::string> ReadPassword(int fd, int interrupt_exit_status);

}  // namespace wi::platform::term
