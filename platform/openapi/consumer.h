#pragma once
// Consumers turn a reply body of one media type into a target value.

#include <memory>
#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/json/reader.h"
#include "platform/json/value.h"

namespace wi::platform::openapi {

// What a consumer decodes into. A record or free JSON value takes a JSON value;
// only text and byte targets take raw text.
class DecodeTarget {
 public:
  virtual ~DecodeTarget() = default;
  // Fills the target from the first JSON value of the body, of which only
  // what ReadSelection names was built.
  virtual error FromJSON(const json::Value& value) = 0;
  // As FromJSON, free to take the value's parts as it reads them (the
  // value is of no further use), so the value and the target are not both
  // held whole.
  virtual error TakeJSON(json::Value& value) { return FromJSON(value); }
  virtual const json::Selection& ReadSelection() const { return json::Everything(); }
  // The text that a text, CSV or byte-stream consumer may fill; null when the
  // target takes no raw text.
  virtual std::string* Text() { return nullptr; }
  // A short name of the target's kind for error texts.
  virtual std::string KindName() const = 0;
};

class Consumer {
 public:
  virtual ~Consumer() = default;
  // EndOfInput() when the body holds no value at all.
  virtual error Consume(std::string_view body, DecodeTarget& target) const = 0;
};

// Reads the first JSON value of the body (what follows it is ignored); numbers
// keep their text. Blanks only: EndOfInput().
std::shared_ptr<const Consumer> JSONConsumer();
// Copies the body into a text target; fails for any other target. An empty
// body decodes to nothing.
std::shared_ptr<const Consumer> TextConsumer();
// The XML, CSV and byte-stream consumers: like the text consumer, they fill only
// a text target.
std::shared_ptr<const Consumer> XMLConsumer();
std::shared_ptr<const Consumer> CSVConsumer();
std::shared_ptr<const Consumer> ByteStreamConsumer();

}  // namespace wi::platform::openapi
