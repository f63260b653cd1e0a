#pragma once
// Lists given on the command line as one text.

#include <string>
#include <string_view>
#include <vector>

namespace wi::plugin::utils {

// The text split at runs of Unicode white space, with no empty items; an empty or
// blank text gives an empty list.
std::vector<std::string> SplitWords(std::string_view text);

}  // namespace wi::plugin::utils
