/*
 * Picks one URL scheme from two ranked lists; a transport list with entries settles the answer
 * without the operation's being read.
 */
#include "platform/openapi/scheme_choice.h"

#include <algorithm>

namespace wi::platform::openapi {
namespace {

// The list must hold an entry, since front() is undefined on an empty vector.
std::string PickFrom(const std::vector<std::string>& schemes) {
  if (schemes.size() > 1 && std::ranges::find(schemes, "https") != schemes.end()) return "https";
  return schemes.front();
}

}  // namespace

std::string ChooseScheme(const std::vector<std::string>& transport_schemes,
                         const std::vector<std::string>& operation_schemes) {
  if (!transport_schemes.empty()) return PickFrom(transport_schemes);
  if (!operation_schemes.empty()) return PickFrom(operation_schemes);
  return "http";
}

}  // namespace wi::platform::openapi
