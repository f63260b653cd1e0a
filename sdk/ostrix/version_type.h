#pragma once
// The SDK's own version record and the version of this SDK.

#include <string>

namespace wi::sdk::ostrix {

struct VersionType {
  int Major = 0;
  int Minor = 0;
  int Build = 0;

  // "Major.Minor.Build", or the empty text when all three are 0.
  std::string String() const;

  friend bool operator==(const VersionType&, const VersionType&) = default;
};

inline constexpr VersionType CurrentSDKVersion{0, 2, 0};

}  // namespace wi::sdk::ostrix
