/*
 * Renders a version record as dotted decimal text, treating the all-zero record as no version.
 */
#include "sdk/ostrix/version_type.h"

namespace wi::sdk::ostrix {

std::string VersionType::String() const {
  if (Major == 0 && Minor == 0 && Build == 0) return std::string();
  return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build);
}

}  // namespace wi::sdk::ostrix
