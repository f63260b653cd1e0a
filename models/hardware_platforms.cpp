/*
 * Checks a platform map entry by entry and returns at the first failure, so later entries stay
 * unchecked.
 */
#include "models/hardware_platforms.h"

#include "models/model.h"
#include "platform/openapi/validate/validation_failure.h"

namespace wi::models {
namespace {

// Cannot tell absent from zero: a record whose only content is a memory of 0 counts as all
// initial.
bool AllInitial(const HardwarePlatform& p) {
  return p.Descrition.empty() && p.Memory == 0 && p.ProcessorMemoryRatio == 0 && p.Processors == 0 &&
         p.SharedProcessorStep == 0 && p.Type.empty();
}

}  // namespace

error Validate(const HardwarePlatforms& platforms, const platform::openapi::strfmt::FormatRegistry* formats) {
  for (const auto& [name, record] : platforms) {
    if (AllInitial(record)) return platform::openapi::validate::Required(name, "body");
    if (error err = Validate(record, formats)) return err;
  }
  return nullptr;
}

}  // namespace wi::models
