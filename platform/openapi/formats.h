#pragma once
// The format registry (named string formats such as date-time) that clients
// hand through a submission to the parameters' writers. The run time passes it
// on and never looks into it.

#include <memory>

#include "platform/openapi/strfmt/format_registry.h"

namespace wi::platform::openapi {

using Formats = std::shared_ptr<const strfmt::FormatRegistry>;

// The process-wide default registry (strfmt::Default()), for transports and
// clients given none.
Formats DefaultFormats();

}  // namespace wi::platform::openapi
