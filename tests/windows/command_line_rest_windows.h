#pragma once
// The rest of a Windows command line from an argument on, as it was written,
// for the test helpers that start a program named on their own command line.
// Windows only.

#include <string>

namespace wi::tests::windows {

// The command line from the argument with the index on (0 is the program).
inline std::wstring CommandLineFrom(const wchar_t* line, int index) {
  std::wstring rest = line;
  for (int i = 0; i < index; ++i) {
    std::size_t at = rest.find_first_not_of(L" \t");
    bool quoted = false;
    for (; at < rest.size(); ++at) {
      if (rest[at] == L'"') quoted = !quoted;
      if (!quoted && (rest[at] == L' ' || rest[at] == L'\t')) break;
    }
    rest = at < rest.size() ? rest.substr(at + 1) : L"";
  }
  return rest;
}

}  // namespace wi::tests::windows
