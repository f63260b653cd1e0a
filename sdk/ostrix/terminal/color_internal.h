#pragma once
// Steps of the terminal's start-up that Init runs in order; not for other callers.

namespace re2 {
class RE2;
}

namespace wi::sdk::ostrix::terminal::internal {

// Tests once whether standard output is a terminal; StdoutIsTerminal() then reports it.
void TestStdoutIsTerminal();

// The compiled Decolorize pattern (compiled on first use).
const re2::RE2& DecolorizePattern();

}  // namespace wi::sdk::ostrix::terminal::internal
