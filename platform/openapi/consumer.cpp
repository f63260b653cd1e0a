#include "platform/openapi/consumer.h"

#include "platform/json/reader.h"
#include "platform/openapi/end_of_input.h"

namespace wi::platform::openapi {
namespace {

bool OnlyBlanks(std::string_view body) { return body.find_first_not_of(" \t\r\n") == std::string_view::npos; }

class JSONBodyConsumer final : public Consumer {
 public:
  error Consume(std::string_view body, DecodeTarget& target) const override {
    if (OnlyBlanks(body)) return EndOfInput();
    // Only what the target reads is built: a large reply holding much the
    // target does not know costs little more than its text.
    auto value = json::ParseSelected(body, json::ParseMode::FirstValue, target.ReadSelection());
    if (!value) return value.error();
    return target.TakeJSON(value->value);
  }
};

// The consumers that can only hand the raw body to a text target.
class RawBodyConsumer final : public Consumer {
 public:
  explicit RawBodyConsumer(std::string name) : name_(std::move(name)) {}
  error Consume(std::string_view body, DecodeTarget& target) const override {
    if (body.empty()) return nullptr;
    std::string* text = target.Text();
    if (text == nullptr) {
      return errors::New(name_ + " consumer cannot decode into " + target.KindName());
    }
    text->assign(body);
    return nullptr;
  }

 private:
  std::string name_;
};

}  // namespace

std::shared_ptr<const Consumer> JSONConsumer() {
  static const auto instance = std::make_shared<JSONBodyConsumer>();
  return instance;
}

std::shared_ptr<const Consumer> TextConsumer() {
  static const auto instance = std::make_shared<RawBodyConsumer>("text");
  return instance;
}

std::shared_ptr<const Consumer> XMLConsumer() {
  static const auto instance = std::make_shared<RawBodyConsumer>("xml");
  return instance;
}

std::shared_ptr<const Consumer> CSVConsumer() {
  static const auto instance = std::make_shared<RawBodyConsumer>("csv");
  return instance;
}

std::shared_ptr<const Consumer> ByteStreamConsumer() {
  static const auto instance = std::make_shared<RawBodyConsumer>("byte stream");
  return instance;
}

}  // namespace wi::platform::openapi
