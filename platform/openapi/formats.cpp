#include "platform/openapi/formats.h"

namespace wi::platform::openapi {

Formats DefaultFormats() {
  // The default registry lives for the whole process: the pointer owns nothing.
  return Formats(std::shared_ptr<const void>(), &strfmt::Default());
}

}  // namespace wi::platform::openapi
