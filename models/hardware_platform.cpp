/*
 * Binds the members of HardwarePlatform to their JSON keys in one shared table. All six fields
 * carry Rule::O, so none is required by this table.
 */
#include "models/hardware_platform.h"

#include "models/field_codec.h"

namespace wi::models {

// Built once, on the first call. The argument serves overload selection only, so a null pointer of
// the right type is enough.
const ModelTable<HardwarePlatform>& ModelTableOf(const HardwarePlatform*) {
  static const ModelTable<HardwarePlatform> table{
      "HardwarePlatform",
      {
          Field<&HardwarePlatform::Descrition, Rule::O>("Descrition", "descrition"),
          Field<&HardwarePlatform::Memory, Rule::O>("Memory", "memory"),
          Field<&HardwarePlatform::ProcessorMemoryRatio, Rule::O>("ProcessorMemoryRatio", "processorMemoryRatio"),
          Field<&HardwarePlatform::Processors, Rule::O>("Processors", "processors"),
          Field<&HardwarePlatform::SharedProcessorStep, Rule::O>("SharedProcessorStep", "sharedProcessorStep"),
          Field<&HardwarePlatform::Type, Rule::O>("Type", "type"),
      }};
  return table;
}

}  // namespace wi::models
