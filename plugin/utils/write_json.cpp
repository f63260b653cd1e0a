/*
 * Supports WriteJSON's first pass, which encodes into Nowhere to learn of a failure, and reports
 * that failure through TraceFailure.
 */
#include "plugin/utils/write_json.h"

#include "sdk/ostrix/trace/global_printer.h"

namespace wi::plugin::utils::json_detail {
namespace {

class DiscardWriter final : public platform::io::Writer {
 public:
  error Write(std::string_view) override { return nullptr; }
};

}  // namespace

platform::io::Writer& Nowhere() {
  // Made at the first call and shared afterwards; it holds no state.
  static DiscardWriter nowhere;
  return nowhere;
}

void TraceFailure(const error& err) {
  sdk::ostrix::trace::GlobalPrinter()->Println(
      {"Unable to unmarshal JSON response:\n", err ? err->Error() : std::string()});
}

}  // namespace wi::plugin::utils::json_detail
