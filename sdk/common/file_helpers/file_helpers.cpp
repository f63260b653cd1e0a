/*
 * Answers whether a path exists by passing the question to the platform.
 */
#include "sdk/common/file_helpers/file_helpers.h"

#include "platform/os/files.h"

namespace wi::sdk::common::file_helpers {

bool FileExists(std::string_view path) { return platform::os::Exists(path); }

}  // namespace wi::sdk::common::file_helpers
