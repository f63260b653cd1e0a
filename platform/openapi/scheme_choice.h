#pragma once
// Which URL scheme a submission uses.

#include <string>
#include <vector>

namespace wi::platform::openapi {

// From the transport's schemes when it has any, else from the operation's, else
// "http". From a list the first entry is taken, except that "https" wins when
// the list has more than one entry and holds it.
std::string ChooseScheme(const std::vector<std::string>& transport_schemes,
                         const std::vector<std::string>& operation_schemes);

}  // namespace wi::platform::openapi
