// Reply bodies read into models as the REST engine reads them (first value,
// then the model from the parsed value) and as UnmarshalBinary reads them.
// Bad input is an error value, never a crash; a model that reads writes back
// to text that reads again to the same bytes, and validates and prints.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "models/allowed_values.h"
#include "models/error.h"
#include "models/model.h"
#include "models/ssh_keys.h"
#include "models/tenant.h"
#include "models/wvm_instance.h"
#include "models/wvm_instances.h"
#include "platform/json/reader.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace models = wi::models;
namespace json = wi::platform::json;

template <class M>
void ReadAs(const json::Value* parsed, std::string_view bytes) {
  if (parsed != nullptr) {
    auto read = models::ReadNew<M>(*parsed);
    if (!read) {
      WI_FUZZ_CHECK(!read.error()->Error().empty(), "a read failure says why");
    } else {
      (void)models::Validate(*read);
      WI_FUZZ_CHECK(!models::PrintModel(&*read).empty(), "a model prints");
      json::Writer w({.indent = "    ", .escape_html = true});
      models::WriteJSON(*read, w);
      (void)std::move(w).Finish();
    }
  }
  M target{};
  const wi::error err = models::UnmarshalBinary(target, bytes);
  if (err) {
    WI_FUZZ_CHECK(!err->Error().empty(), "an unmarshal failure says why");
    return;
  }
  auto written = models::MarshalBinary(&target);
  WI_FUZZ_CHECK(written.has_value(), "a model read from JSON writes back");
  M again{};
  WI_FUZZ_CHECK(models::UnmarshalBinary(again, *written) == nullptr, "written bytes read again");
  auto rewritten = models::MarshalBinary(&again);
  WI_FUZZ_CHECK(rewritten.has_value() && *rewritten == *written, "a second round trip gives the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool tables_built = models::InitAllowedValues() == nullptr;
  WI_FUZZ_CHECK(tables_built, "the allowed-value tables build");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto value = json::Parse(bytes, json::ParseMode::FirstValue);
  const json::Value* parsed = value ? &*value : nullptr;
  ReadAs<models::WVMInstance>(parsed, bytes);
  ReadAs<models::WVMInstances>(parsed, bytes);
  ReadAs<models::Tenant>(parsed, bytes);
  ReadAs<models::SSHKeys>(parsed, bytes);
  ReadAs<models::Error>(parsed, bytes);
  return 0;
}
