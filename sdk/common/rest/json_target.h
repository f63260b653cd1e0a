#pragma once
// Where the REST client decodes a JSON reply.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors/error.h"
#include "platform/json/value.h"

namespace wi::sdk::common::rest {

class JSONTarget {
 public:
  virtual ~JSONTarget() = default;
  // Fills the target from a decoded JSON value; a value of the wrong shape is an error.
  virtual error DecodeJSON(const platform::json::Value& value) = 0;
};

// A record of text fields read from a JSON object: each key (matched exactly,
// else without regard to letter case) fills its text; missing keys and nulls
// leave the text as it is, other keys are ignored, a key whose value is not a
// text is an error, and so is a value that is not an object.
class JSONTextFields final : public JSONTarget {
 public:
  JSONTextFields(std::string type_name, std::initializer_list<std::pair<std::string_view, std::string*>> fields)
      : type_name_(std::move(type_name)), fields_(fields) {}
  error DecodeJSON(const platform::json::Value& value) override;

 private:
  // The field a member's key names: exactly, else without regard to letter case.
  const std::pair<std::string_view, std::string*>* FieldForKey(std::string_view key) const;

  std::string type_name_;
  std::vector<std::pair<std::string_view, std::string*>> fields_;
};

}  // namespace wi::sdk::common::rest
