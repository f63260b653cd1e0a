/*
 * Sends a built request and routes the reply by status and target. Do builds, fills in missing
 * headers, sends, and then decodes the body, hands it to a writer or makes an error of it. Build
 * and transport failures come back without a reply; every later outcome carries the reply beside
 * its error, if any.
 */
#include "sdk/common/rest/client.h"

#include "platform/json/reader.h"

namespace wi::sdk::common::rest {
namespace {

bool OnlyBlanks(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Adds the default headers the request does not carry with a non-empty first
// value, then Accept and Content-Type "application/json" where unset.
void ApplyDefaultHeader(const platform::http::Header& defaults, platform::http::Request& request) {
  // Defaults go in before the JSON fallbacks, so a default Accept of "text/plain" wins over
  // "application/json"; a default with several values is added whole.
  for (const auto& [name, values] : defaults.Fields()) {
    if (!request.header.Get(name).empty()) continue;
    for (const auto& value : values) request.header.Add(name, value);
  }
  if (request.header.Get("Accept").empty()) request.header.Set("Accept", "application/json");
  if (request.header.Get("Content-Type").empty()) request.header.Set("Content-Type", "application/json");
}

error DecodeInto(JSONTarget& target, std::string_view body, platform::json::ParseMode mode) {
  auto value = platform::json::Parse(body, mode);
  if (!value) return value.error();
  return target.DecodeJSON(*value);
}

}  // namespace

std::string ErrorResponse::Error() const {
  return "Error response from server. Status code: " + std::to_string(StatusCode) + "; message: " + Message;
}

const error& ErrEmptyResponseBody() {
  static const error instance = platform::errors::New("empty response body");
  return instance;
}

DoResult Client::Do(Request& request, ResultTarget result, JSONTarget* error_target) const {
  auto built = request.Build();
  if (!built) return {std::nullopt, built.error()};
  ApplyDefaultHeader(DefaultHeader, *built);

  // One instance serves every call that has no HTTPClient of its own.
  static const platform::http::Client default_client;
  const platform::http::Client& client = HTTPClient ? *HTTPClient : default_client;
  auto response = client.Do(std::move(*built));
  if (!response) return {std::nullopt, response.error()};

  DoResult out{std::move(*response), nullptr};
  const platform::http::Response& reply = *out.Response;
  if (reply.status_code < 200 || reply.status_code > 299) {
    // The body is tested for emptiness first, so an empty 400 stays an ErrorResponse even with an
    // error target.
    if (!reply.body.empty() && error_target != nullptr &&
        !DecodeInto(*error_target, reply.body, platform::json::ParseMode::Whole)) {
      return out;
    }
    out.Error = std::make_shared<ErrorResponse>(reply.status_code, reply.body);
    return out;
  }
  if (std::holds_alternative<std::monostate>(result)) return out;
  if (auto* writer = std::get_if<platform::io::Writer*>(&result)) {
    if (*writer != nullptr) out.Error = (*writer)->Write(reply.body);
    return out;
  }
  JSONTarget* target = std::get<JSONTarget*>(result);
  if (target == nullptr) return out;
  // Tested before decoding so that a 204 with a target gives the shared error callers compare
  // with, not a parse failure.
  if (OnlyBlanks(reply.body)) {
    out.Error = ErrEmptyResponseBody();
    return out;
  }
  out.Error = DecodeInto(*target, reply.body, platform::json::ParseMode::FirstValue);
  return out;
}

Client NewClient() { return Client{}; }

}  // namespace wi::sdk::common::rest
