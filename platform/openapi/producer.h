#pragma once
// Producers turn a request body value into the bytes of one media type.

#include <memory>
#include <string>

#include "platform/errors/error.h"
#include "platform/json/writer.h"

namespace wi::platform::openapi {

// A request body: anything that can write its JSON form.
class BodyValue {
 public:
  virtual ~BodyValue() = default;
  // Writes the value; a failed write is reported through the writer.
  virtual void WriteJSON(json::Writer& writer) const = 0;
};

class Producer {
 public:
  virtual ~Producer() = default;
  virtual Result<std::string> Produce(const BodyValue& body) const = 0;
};

// The compact JSON form, "<", ">" and "&" left plain, followed by one line feed.
std::shared_ptr<const Producer> JSONProducer();

}  // namespace wi::platform::openapi
