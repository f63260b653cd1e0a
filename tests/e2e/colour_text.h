#pragma once
// The colours the plug-in writes, as the bytes a test expects, and a form of
// output with its escape characters visible for failure messages.

#include <string>

namespace wi::tests::e2e {

inline std::string Cyan(const std::string& text) { return "\x1b[36;1m" + text + "\x1b[0m"; }
inline std::string Yellow(const std::string& text) { return "\x1b[33;1m" + text + "\x1b[0m"; }
inline std::string Magenta(const std::string& text) { return "\x1b[35;1m" + text + "\x1b[0m"; }
inline std::string Red(const std::string& text) { return "\x1b[31;1m" + text + "\x1b[0m"; }

// The text with each escape character written as \e.
inline std::string Visible(std::string text) {
  for (std::size_t at = 0; (at = text.find('\x1b', at)) != std::string::npos;) text.replace(at, 1, "\\e");
  return text;
}

}  // namespace wi::tests::e2e
