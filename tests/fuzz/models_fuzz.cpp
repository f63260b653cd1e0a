// The models read from any bytes, in the two ways outside data reaches them:
//  - as a reply body: the JSON consumer reads the body's first value and the
//    engine's payload decoder fills a fresh model from it, as the REST
//    operations do;
//  - through UnmarshalBinary, from bytes framed by zero bytes.
// A body that does not fit gives a clear error. A model that was read
// validates and prints without a fault, and writes to text that reads back to
// a model writing the same bytes. UnmarshalBinary leaves its model as it was
// on an error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/operation/decode_target.h"
#include "client/operation/payload.h"
#include "models/all_models.h"
#include "models/allowed_values.h"
#include "models/model.h"
#include "platform/json/reader.h"
#include "platform/json/writer.h"
#include "platform/openapi/consumer.h"
#include "platform/openapi/end_of_input.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace json = wi::platform::json;
namespace models = wi::models;
namespace operation = wi::client::operation;

template <class M>
std::string Written(const M& m) {
  json::Writer writer;
  models::WriteJSON(m, writer);
  auto text = std::move(writer).Finish();
  WI_FUZZ_CHECK(text.has_value(), "a model that was read can be written");
  return *text;
}

// Write, read back, write again: the same bytes.
template <class M>
void CheckWritesBack(const M& m) {
  const std::string text = Written(m);
  auto parsed = json::Parse(text);
  WI_FUZZ_CHECK(parsed.has_value(), "a written model is JSON");
  M again{};
  const wi::error err = models::ReadJSON(again, *parsed);
  WI_FUZZ_CHECK(err == nullptr, "a written model reads back");
  WI_FUZZ_CHECK_SAME_TEXT(Written(again), text, "a written model reads back to the same model");
}

template <class M>
void CheckReplyBody(std::string_view body) {
  using Traits = operation::PayloadTraits<M>;
  typename Traits::Held held;
  Traits::MakeEmpty(held);
  operation::PayloadTarget<M> target(held, "fuzzOK");
  const wi::error err = wi::platform::openapi::JSONConsumer()->Consume(body, target);
  (void)Traits::Format(held);  // a reply text prints the payload as it stands
  if (err) {
    WI_FUZZ_CHECK(!err->Error().empty(), "a body that does not fit says why");
    return;
  }
  (void)models::Validate(*held);
  CheckWritesBack(*held);
}

template <class M>
void CheckBinary(std::string_view bytes) {
  M m{};
  const auto before = models::MarshalBinary(m);
  const wi::error err = models::UnmarshalBinary(m, bytes);
  const auto after = models::MarshalBinary(m);
  WI_FUZZ_CHECK(before.has_value() && after.has_value(), "a model writes its binary form");
  if (err) {
    WI_FUZZ_CHECK(!err->Error().empty(), "bytes that do not fit say why");
    WI_FUZZ_CHECK_SAME_TEXT(*after, *before, "a failed UnmarshalBinary leaves the model as it was");
    return;
  }
  M again{};
  WI_FUZZ_CHECK(models::UnmarshalBinary(again, *after) == nullptr, "a binary form reads back");
  const auto again_bytes = models::MarshalBinary(again);
  WI_FUZZ_CHECK(again_bytes.has_value(), "a model writes its binary form");
  WI_FUZZ_CHECK_SAME_TEXT(*again_bytes, *after, "a binary form reads back to the same model");
}

void CheckAll(std::string_view bytes) {
  models::AllModels::ForEach([bytes]<class M>() {
    CheckReplyBody<M>(bytes);
    CheckBinary<M>(bytes);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The start-up step that every use of the models follows.
  static const bool tables_built = models::InitAllowedValues() == nullptr;
  WI_FUZZ_CHECK(tables_built, "the allowed-value tables build");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckAll(bytes);
  return 0;
}
