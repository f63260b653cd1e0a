#include "plugin/utils/write_json.h"

#include "sdk/ostrix/trace/global_printer.h"

namespace wi::plugin::utils::json_detail {

void Emit(Result<std::string> bytes, sdk::ostrix::terminal::UI& ui) {
  if (!bytes) {
    sdk::ostrix::trace::GlobalPrinter()->Println(
        {"Unable to unmarshal JSON response:\n", bytes.error() ? bytes.error()->Error() : std::string()});
    return;
  }
  (void)ui.Writer().Write(*bytes);
}

}  // namespace wi::plugin::utils::json_detail
