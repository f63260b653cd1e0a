#pragma once
// Parameters records, declared as a list of fields. Each entry of the list is
//   X(Kind, Type, Name, "wire name")
// with Kind one of the param:: kinds below. The list gives the record its fields
// in list order, then `timeout` (30 seconds), `Context` and `HTTPClient`, a
// With/Set pair per field, and WriteToRequest, which sets the time-out and then
// writes the fields in list order, stopping at the first error.
//
//   #define WI_EXAMPLE_GET_PARAMS(X) X(Path, std::string, ItemID, "item_id")
//   WI_OPERATION_PARAMS(ExampleGetParams, WI_EXAMPLE_GET_PARAMS)
//
// declares ExampleGetParams and NewExampleGetParams().

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/operation/payload.h"
#include "client/operation/shared_through_base.h"
#include "platform/errors/error.h"
#include "platform/http/client.h"
#include "platform/openapi/client_request.h"
#include "platform/openapi/context.h"
#include "platform/openapi/default_timeout.h"

namespace wi::client::operation {

// A request body over a copy of the body model.
template <class T>
class ModelBody final : public platform::openapi::BodyValue {
 public:
  explicit ModelBody(T value) : value_(std::move(value)) {}
  void WriteJSON(platform::json::Writer& writer) const override { PayloadTraits<T>::WriteJSON(writer, value_); }

 private:
  T value_;
};

namespace param {

using platform::openapi::ClientRequest;

// A path parameter: always written, an empty text included.
struct Path {
  static error Write(ClientRequest& request, std::string_view wire, const std::string& value) {
    return request.SetPathParam(wire, value);
  }
};

// The request body: written only when present.
struct Body {
  template <class T>
  static error Write(ClientRequest& request, std::string_view, const std::optional<T>& value) {
    if (!value) return nullptr;
    return request.SetBodyParam(MakeSharedThroughBase<platform::openapi::BodyValue, ModelBody<T>>(*value));
  }
};

// A header parameter held as text: always written, an empty text included.
struct Header {
  static error Write(ClientRequest& request, std::string_view wire, const std::string& value) {
    return request.SetHeaderParam(wire, {value});
  }
  // Held as optional text: written when set, an empty text included.
  static error Write(ClientRequest& request, std::string_view wire, const std::optional<std::string>& value) {
    if (!value) return nullptr;
    return request.SetHeaderParam(wire, {*value});
  }
};

// A query parameter.
struct Query {
  // Held as text: written when not empty.
  static error Write(ClientRequest& request, std::string_view wire, const std::string& value) {
    if (value.empty()) return nullptr;
    return request.SetQueryParam(wire, {value});
  }
  // Held as optional text: written when set and not empty.
  static error Write(ClientRequest& request, std::string_view wire, const std::optional<std::string>& value) {
    if (!value || value->empty()) return nullptr;
    return request.SetQueryParam(wire, {*value});
  }
  // Held as optional boolean: written when set, as "true" or "false".
  static error Write(ClientRequest& request, std::string_view wire, const std::optional<bool>& value) {
    if (!value) return nullptr;
    return request.SetQueryParam(wire, {*value ? "true" : "false"});
  }
};

}  // namespace param

// The common base: what the run time calls on every parameters record.
using ParamsBase = platform::openapi::ClientRequestWriter;

}  // namespace wi::client::operation

#define WI_PARAM_FIELD_(Kind, Type, Name, Wire) Type Name{};

#define WI_PARAM_ACCESSORS_(Kind, Type, Name, Wire) \
  Self& With##Name(Type value)& {                   \
    Name = std::move(value);                        \
    return *this;                                   \
  }                                                 \
  Self&& With##Name(Type value)&& {                 \
    Name = std::move(value);                        \
    return std::move(*this);                        \
  }                                                 \
  void Set##Name(Type value) { Name = std::move(value); }

#define WI_PARAM_WRITE_(Kind, Type, Name, Wire) \
  if (::wi::error err = ::wi::client::operation::param::Kind::Write(request, Wire, Name)) return err;

#define WI_OPERATION_PARAMS(ParamsName, FIELDS)                                              \
  class ParamsName final : public ::wi::client::operation::ParamsBase {                      \
   public:                                                                                   \
    using Self = ParamsName;                                                                 \
    FIELDS(WI_PARAM_FIELD_)                                                                  \
    ::wi::platform::openapi::Duration timeout = ::wi::platform::openapi::kDefaultTimeout;    \
    std::shared_ptr<::wi::platform::openapi::Context> Context;                               \
    std::shared_ptr<const ::wi::platform::http::Client> HTTPClient;                          \
                                                                                             \
    FIELDS(WI_PARAM_ACCESSORS_)                                                              \
    Self& WithTimeout(::wi::platform::openapi::Duration value) & {                           \
      timeout = value;                                                                       \
      return *this;                                                                          \
    }                                                                                        \
    Self&& WithTimeout(::wi::platform::openapi::Duration value) && {                         \
      timeout = value;                                                                       \
      return std::move(*this);                                                               \
    }                                                                                        \
    void SetTimeout(::wi::platform::openapi::Duration value) { timeout = value; }            \
    WI_PARAM_ACCESSORS_(, std::shared_ptr<::wi::platform::openapi::Context>, Context, )      \
    WI_PARAM_ACCESSORS_(, std::shared_ptr<const ::wi::platform::http::Client>, HTTPClient, ) \
                                                                                             \
    ::wi::error WriteToRequest(::wi::platform::openapi::ClientRequest& request,              \
                               const ::wi::platform::openapi::Formats&) const override {     \
      if (::wi::error err = request.SetTimeout(timeout)) return err;                         \
      FIELDS(WI_PARAM_WRITE_)                                                                \
      return nullptr;                                                                        \
    }                                                                                        \
  };                                                                                         \
  inline ParamsName New##ParamsName() { return ParamsName{}; }
