#pragma once
// A quick reader for the fixed tables of allowed values: a JSON array of
// strings written plainly (no escapes, valid UTF-8). It reads what Parse would
// read, without building a Value; anything else gives nothing, and the caller
// goes through Parse, which then decides.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wi::platform::json {

std::optional<std::vector<std::string>> ReadPlainStringArray(std::string_view text);

}  // namespace wi::platform::json
