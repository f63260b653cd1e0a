#pragma once
// The blanks JSON allows between tokens.

namespace wi::platform::json {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace wi::platform::json
