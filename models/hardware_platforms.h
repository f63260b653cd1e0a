#pragma once
// HardwarePlatforms: the broker's hardware platforms, keyed by platform name.
// A map model: read and written by the engine's map codec, its records held
// by value. It offers Validate only.

#include <map>
#include <string>

#include "models/hardware_platform.h"
#include "platform/errors/error.h"
#include "platform/openapi/strfmt/format_registry.h"

namespace wi::models {

using HardwarePlatforms = std::map<std::string, HardwarePlatform>;

// Returns one ValidationFailure (602, named after the platform) for the first
// entry whose record has every field at its initial value, else null. The
// entries are visited in key order.
error Validate(const HardwarePlatforms& platforms, const platform::openapi::strfmt::FormatRegistry* formats = nullptr);

}  // namespace wi::models
