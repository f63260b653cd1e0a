#pragma once
// Unicode letter case for comparing names.

#include <string>
#include <string_view>

namespace wi::sdk::ostrix::configuration::core_config {

// The text with every letter in lower case (invalid bytes as U+FFFD).
std::string ToLower(std::string_view text);

}  // namespace wi::sdk::ostrix::configuration::core_config
