#pragma once
// The outputs of a command: a list table, the detail table of one object and
// the result lines.

#include <string>
#include <utility>
#include <vector>

#include "sdk/ostrix/terminal/ui.h"

namespace wi::plugin::utils {

// One row of a detail table: the translated label and the value's text.
using DetailRow = std::pair<std::string, std::string>;

// A table under two empty headers (printed as a line of blanks), one row per
// label and value, printed at once.
void PrintDetail(sdk::ostrix::terminal::UI& ui, const std::vector<DetailRow>& rows);

// A table with the headers and one row per entry, printed at once; only the
// header row when there is none.
void PrintTable(sdk::ostrix::terminal::UI& ui, const std::vector<std::string>& headers,
                const std::vector<std::vector<std::string>>& rows);

// The UI's "OK", then the line (already translated and filled).
void PrintResult(sdk::ostrix::terminal::UI& ui, std::string_view line);

}  // namespace wi::plugin::utils
