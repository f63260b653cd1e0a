#pragma once

#include <string_view>

namespace wi::sdk::common::file_helpers {

// True when the file system can report the status of the path (a file or a
// folder); false on any failure.
bool FileExists(std::string_view path);

}  // namespace wi::sdk::common::file_helpers
