/*
 * Writes a body value as JSON text and hands out one shared producer for it.
 */
#include "platform/openapi/producer.h"

namespace wi::platform::openapi {
namespace {

class JSONBodyProducer final : public Producer {
 public:
  Result<std::string> Produce(const BodyValue& body) const override {
    json::Writer writer(json::WriterOptions{.indent = "", .escape_html = false});
    body.WriteJSON(writer);
    auto text = std::move(writer).Finish();
    // WriteJSON returns nothing, so a failed write first shows here.
    if (!text) return text;
    text->push_back('\n');
    return text;
  }
};

}  // namespace

std::shared_ptr<const Producer> JSONProducer() {
  // The producer holds no state, so one instance can serve many runtimes.
  static const auto instance = std::make_shared<JSONBodyProducer>();
  return instance;
}

}  // namespace wi::platform::openapi
