/*
 * Stores what the parameter and authentication writers set, so that the transport can read it from
 * the public fields afterwards; none of these setters fails.
 */
#include "platform/openapi/request_builder.h"

namespace wi::platform::openapi {

error RequestBuilder::SetHeaderParam(std::string_view name, std::vector<std::string> values) {
  header.SetValues(name, std::move(values));
  return nullptr;
}

error RequestBuilder::SetQueryParam(std::string_view name, std::vector<std::string> values) {
  // The whole list is replaced: setting {"a"} and then {"b"} leaves just "b".
  query[std::string(name)] = std::move(values);
  return nullptr;
}

error RequestBuilder::SetPathParam(std::string_view name, std::string value) {
  path_params[std::string(name)] = std::move(value);
  return nullptr;
}

error RequestBuilder::SetBodyParam(std::shared_ptr<const BodyValue> value) {
  body = std::move(value);
  return nullptr;
}

error RequestBuilder::SetTimeout(Duration value) {
  timeout = value;
  return nullptr;
}

}  // namespace wi::platform::openapi
