/*
 * Describes the console reply, which carries a single URL.
 */
#include "models/wvm_instance_console.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstanceConsole>& ModelTableOf(const WVMInstanceConsole*) {
  // A reply without consoleURL can be read but then fails validation.
  static const ModelTable<WVMInstanceConsole> table{
      "WVMInstanceConsole",
      {
          Field<&WVMInstanceConsole::ConsoleURL, Rule::R>("ConsoleURL", "consoleURL"),
      }};
  return table;
}

}  // namespace wi::models
