#pragma once
// The format registry (named string formats such as date-time) that clients
// hand through a submission to the parameters' writers. The run time passes it
// on and never looks into it.

#include <memory>

namespace wi::platform::openapi {

class FormatRegistry;  // placeholder until the registry's home is fixed

using Formats = std::shared_ptr<const FormatRegistry>;

}  // namespace wi::platform::openapi
