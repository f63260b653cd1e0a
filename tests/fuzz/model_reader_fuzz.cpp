// Reply bodies read into models as the REST engine reads them (first value,
// built as far as the model reads it, then the model from the parsed value)
// and as UnmarshalBinary reads them.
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

// The reply path builds only the members the model reads (and no list item
// after one of the wrong kind) and takes the parsed value apart as it reads
// it: it must read the same model, or fail with the same text, as a read of
// the whole value.
template <class M>
void ReadSelectedAs(const wi::Result<json::Value>& whole, std::string_view bytes) {
  auto selected = json::ParseSelected(bytes, json::ParseMode::FirstValue, models::Codec<M>::ReadSelection());
  WI_FUZZ_CHECK(selected.has_value() == whole.has_value(), "the selected parse fails where the whole one fails");
  if (!whole) {
    WI_FUZZ_CHECK(selected.error()->Error() == whole.error()->Error(), "the selected parse fails as the whole one");
    return;
  }
  auto from_whole = models::ReadNew<M>(*whole);
  // As the reply path reads it: taking the parsed value's parts.
  wi::Result<M> from_selected = M{};
  if (wi::error err = models::TakeJSON(*from_selected, selected->value))
    from_selected = wi::platform::errors::Fail(err);
  WI_FUZZ_CHECK(from_whole.has_value() == from_selected.has_value(), "the selected read fails where the whole fails");
  if (!from_whole) {
    WI_FUZZ_CHECK(from_whole.error()->Error() == from_selected.error()->Error(), "the selected read fails alike");
    return;
  }
  WI_FUZZ_CHECK(models::MarshalBinary(&*from_whole) == models::MarshalBinary(&*from_selected),
                "the selected read gives the same model");
}

template <class M>
void ReadAs(const wi::Result<json::Value>& value, std::string_view bytes) {
  ReadSelectedAs<M>(value, bytes);
  const json::Value* parsed = value ? &*value : nullptr;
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
  ReadAs<models::WVMInstance>(value, bytes);
  ReadAs<models::WVMInstances>(value, bytes);
  ReadAs<models::Tenant>(value, bytes);
  ReadAs<models::SSHKeys>(value, bytes);
  ReadAs<models::Error>(value, bytes);
  return 0;
}
