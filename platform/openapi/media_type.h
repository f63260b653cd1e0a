#pragma once
// Parsing a Content-Type value into its media type and parameters.

#include <map>
#include <string>
#include <string_view>

#include "platform/errors/error.h"

namespace wi::platform::openapi {

struct MediaType {
  std::string type;                           // "type/subtype", folded to lower case
  std::map<std::string, std::string> params;  // names folded to lower case
};

// A media type with optional ";name=value" parameters (values as tokens or
// quoted strings). Fails with the reason the value cannot be read.
Result<MediaType> ParseMediaType(std::string_view value);

}  // namespace wi::platform::openapi
