#pragma once
// Form encoding of a request's query parameters.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wi::platform::openapi {

// One query component escaped for a form: letters, digits and - _ . ~ stay,
// a blank becomes "+", every other byte %XX.
std::string EscapeQueryComponent(std::string_view text);

// name=value pairs joined by "&", names in ascending byte order, the values of
// one name in the order they were set. Empty for no parameters.
std::string EncodeQuery(const std::map<std::string, std::vector<std::string>>& params);

}  // namespace wi::platform::openapi
