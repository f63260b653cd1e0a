/*
 * Turns a table's JSON literal into a list of strings once and keeps either the values or the
 * failure for later calls. Build tries the plain-array reader first and falls back to the full
 * JSON parser. Values runs Build itself, so it also works before start-up has built the tables.
 */
#include "models/allowed_value_table.h"

#include "platform/json/plain_string_array.h"
#include "platform/json/reader.h"
#include "platform/os/once.h"

namespace wi::models {

error AllowedValueTable::Build() const {
  // A return inside the lambda leaves only the lambda, so the stored result below is still
  // returned.
  once_.Call([this] {
    // Every table is built at start-up: the usual literal is read without
    // building a JSON value first.
    if (auto plain = platform::json::ReadPlainStringArray(literal_)) {
      values_ = std::move(*plain);
      return;
    }
    auto parsed = platform::json::Parse(literal_);
    if (!parsed) {
      failure_ = platform::errors::Wrap("allowed values " + std::string(literal_) + ": ", parsed.error());
      return;
    }
    if (parsed->kind() != platform::json::Value::Kind::Array) {
      failure_ = platform::errors::New("allowed values " + std::string(literal_) + ": not a JSON array");
      return;
    }
    // Collected aside so that a bad item leaves values_ empty: ["a",1] keeps nothing of "a".
    std::vector<std::string> values;
    for (const auto& item : parsed->Items()) {
      if (item.kind() != platform::json::Value::Kind::String) {
        failure_ = platform::errors::New("allowed values " + std::string(literal_) + ": not a list of strings");
        return;
      }
      values.emplace_back(item.Text());
    }
    values_ = std::move(values);
  });
  return failure_;
}

const std::vector<std::string>& AllowedValueTable::Values() const {
  (void)Build();
  return values_;
}

}  // namespace wi::models
