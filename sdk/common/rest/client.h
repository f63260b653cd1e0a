#pragma once
// A small REST client: sends a built request with default headers, decodes a
// successful JSON reply into a target (or copies it to a writer) and turns an
// unsuccessful reply into an error.

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/errors/error.h"
#include "platform/http/client.h"
#include "platform/http/header.h"
#include "platform/http/response.h"
#include "platform/io/writer.h"
#include "sdk/common/rest/json_target.h"
#include "sdk/common/rest/request.h"

namespace wi::sdk::common::rest {

// The error for a reply whose status is outside 200 to 299.
class ErrorResponse final : public platform::errors::ErrorValue {
 public:
  ErrorResponse(int status_code, std::string message) : StatusCode(status_code), Message(std::move(message)) {}
  // "Error response from server. Status code: <StatusCode>; message: <Message>"
  std::string Error() const override;

  int StatusCode;
  std::string Message;
};

// "empty response body": a successful reply without a JSON value for the
// result target. Recognised by identity.
const error& ErrEmptyResponseBody();

// Where a successful reply goes: nowhere, a JSON target, or a writer that gets
// the whole body.
using ResultTarget = std::variant<std::monostate, JSONTarget*, platform::io::Writer*>;

// What Do gives back: the reply when there was one, and the error, if any.
// Both can be present (an error reply, a failed copy to a writer).
struct DoResult {
  std::optional<platform::http::Response> Response;
  error Error;
};

class Client {
 public:
  // The HTTP client to send with; null means the platform's default client.
  std::shared_ptr<platform::http::Client> HTTPClient;
  // Added to every request that lacks the header.
  platform::http::Header DefaultHeader;

  // Builds and sends the request. A reply outside 200 to 299 is an
  // ErrorResponse, unless its body is not empty and decodes as JSON into
  // error_target, in which case no error is reported. A successful reply
  // goes to result (see ResultTarget); JSON decoding reads only the first value.
  DoResult Do(Request& request, ResultTarget result = {}, JSONTarget* error_target = nullptr) const;
};

// A client with the platform's default HTTP client and no default headers.
Client NewClient();

}  // namespace wi::sdk::common::rest
