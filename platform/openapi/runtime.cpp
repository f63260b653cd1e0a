/*
 * Turns one operation into an HTTP exchange. Submit picks the media type, lets the parameter and
 * authentication writers fill a RequestBuilder, copies the result into an http::Request, sends it,
 * and passes the reply to the operation's reader with the consumer for its content type. A step
 * that fails ends the submission with its error, and whatever fails before client->Do causes no
 * traffic. The constructor fills the producer and consumer tables, while a default client is made
 * later, under client_once_.
 */
#include "platform/openapi/runtime.h"

#include <cstdlib>

#include "platform/http/dump.h"
#include "platform/openapi/media_type.h"
#include "platform/openapi/path_builder.h"
#include "platform/openapi/query_encoding.h"
#include "platform/openapi/request_builder.h"
#include "platform/openapi/scheme_choice.h"
#include "platform/os/once.h"
#include "platform/os/write_fully.h"
#include "platform/term/terminal.h"
#include "platform/text/ascii/ascii.h"
#include "platform/text/mask/sanitize.h"
#include "platform/text/utf8/visible_controls.h"

namespace wi::platform::openapi {
namespace {

// Changes ASCII letters alone, whatever the locale.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// "GET" -> "Get": the form an HTTP client's error names the method in.
std::string MethodTitle(std::string_view method) {
  std::string out(method);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = i == 0 ? platform::text::ascii::ToUpper(out[i]) : platform::text::ascii::ToLower(out[i]);
  }
  return out;
}

// The text in double quotes with the escapes of a quoted string: backslash
// before a quote or backslash, \n \r \t and the like, \xNN for other control
// bytes and for bytes that are not valid UTF-8.
std::string Quote(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length of a UTF-8 sequence: 0xC3 >> 5 is 6, so two bytes. Zero marks
    // a byte that cannot start one, such as a stray 0x80.
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text counts as invalid, which also keeps the loop below
    // within bounds.
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (valid && length > 1) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    // Reached by ASCII bytes and by bytes that start no valid sequence.
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          out += "\\x";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0x0F]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    // Moves on by one byte even after a broken sequence, so the next byte is judged afresh: 0xC3
    // followed by "a" gives \xc3 and then a plain a.
    ++i;
  }
  out.push_back('"');
  return out;
}

std::string JoinSorted(const std::map<std::string, std::shared_ptr<const Producer>>& producers) {
  std::string out = "[";
  for (const auto& [name, producer] : producers) {
    // A size above 1 means that a name already follows the bracket, so the blank goes between
    // names and not in front.
    if (out.size() > 1) out.push_back(' ');
    out.append(name);
  }
  return out + "]";
}

// Writes one dump to standard error, followed by a line feed. On a terminal
// the service's control characters are shown escaped, as in the trace, so
// that a reply cannot rewrite the screen; a pipe or a file gets the exact bytes.
void WriteDebug(const std::string& dump) {
  // Asked once per process, so a later redirection of standard error does not change the choice.
  static const bool to_terminal = term::IsTerminal(2);
  // Masking runs first, on the text as dumped, before any control characters are rewritten.
  std::string text = text::mask::Sanitize(dump);
  if (to_terminal) text = text::utf8::VisibleControlsKeepingCRLF(text);
  text.push_back('\n');
  (void)os::WriteFully(2, text);
}

}  // namespace

bool DebugFromEnvironment() {
  for (const char* name : {"SWAGGER_DEBUG", "DEBUG"}) {
    const char* value = std::getenv(name);
    // The content does not matter: "0" and "false" also turn debugging on, while an empty value
    // counts as unset.
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

Runtime::Runtime(std::string host, std::string base_path, std::vector<std::string> schemes,
                 std::shared_ptr<const http::Client> client)
    : host_(std::move(host)),
      base_path_(std::move(base_path)),
      schemes_(std::move(schemes)),
      formats_(DefaultFormats()),
      debug_(DebugFromEnvironment()),
      client_(std::move(client)) {
  // Gives "" the form "/" and "api" the form "/api"; a path that already starts with a slash is
  // kept.
  if (base_path_.empty() || base_path_.front() != '/') base_path_.insert(base_path_.begin(), '/');
  consumers_ = {
      {"application/json", JSONConsumer()}, {"application/xml", XMLConsumer()},
      {"text/plain", TextConsumer()},       {"text/html", TextConsumer()},
      {"text/csv", CSVConsumer()},          {"application/octet-stream", ByteStreamConsumer()},
  };
  producers_ = {{"application/json", JSONProducer()}};
}

std::shared_ptr<const http::Client> Runtime::TransportClient() {
  // Submissions that race for the first use share one client; a client given to the constructor is
  // kept.
  client_once_.Call([this] {
    if (!client_) client_ = std::make_shared<http::Client>();
  });
  return client_;
}

Result<std::any> Runtime::Submit(const ClientOperation& operation) {
  RequestBuilder builder;
  if (!operation.ProducesMediaTypes.empty()) builder.SetHeaderParam("Accept", operation.ProducesMediaTypes);

  // The first non-empty entry wins: {"", "application/yaml"} selects "application/yaml", and an
  // empty list leaves the default.
  std::string media_type = default_media_type_;
  for (const std::string& consumed : operation.ConsumesMediaTypes) {
    if (!consumed.empty()) {
      media_type = consumed;
      break;
    }
  }
  const bool form = media_type == "multipart/form-data" || media_type == "application/x-www-form-urlencoded";
  // Checked whether or not there is a body, and before the writers run, so an unknown media type
  // fails even a plain GET.
  if (!producers_.contains(media_type) && !form) {
    return errors::Fail("none of producers: " + JoinSorted(producers_) + " registered. try " + media_type);
  }

  if (operation.Params) {
    if (error err = operation.Params->WriteToRequest(builder, formats_)) return errors::Fail(err);
  }
  // Authentication runs after the parameters and on the same builder, so a query or path value it
  // sets replaces theirs.
  if (operation.AuthInfo) {
    if (error err = operation.AuthInfo->AuthenticateRequest(builder, formats_)) return errors::Fail(err);
  }

  http::Request request;
  request.method = operation.Method;
  request.scheme = ChooseScheme(schemes_, operation.Schemes);
  request.host = host_;
  request.target = BuildRequestPath(base_path_, operation.PathPattern, builder.path_params);
  // The "?" is added just when there is something to follow it.
  if (std::string query = EncodeQuery(builder.query); !query.empty()) request.target += "?" + query;
  request.header = builder.header;

  if (builder.body) {
    auto producer = producers_.find(media_type);
    if (producer == producers_.end()) return errors::Fail("no producer registered for " + media_type);
    auto bytes = producer->second->Produce(*builder.body);
    if (!bytes) return errors::Fail(bytes.error());
    request.body = std::move(*bytes);
    request.header.Set("Content-Type", media_type);
  } else {
    // The upper-case copy serves the comparison alone; the request keeps the method as the
    // operation wrote it.
    const std::string method = Upper(operation.Method);
    if (method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE") {
      request.header.Set("Content-Type", media_type);
    }
  }

  // The dump comes before the context check, so a request that is already cancelled still shows up
  // in the debug output.
  if (debug_) {
    auto dump = http::DumpRequestOut(request, true);
    if (!dump) return errors::Fail(dump.error());
    WriteDebug(*dump);
  }

  if (operation.Context) {
    if (error err = operation.Context->Err()) {
      return errors::Fail(std::make_shared<http::URLError>(MethodTitle(request.method), request.URL(), err));
    }
    request.deadline = operation.Context->Deadline();
  } else {
    request.deadline = http::Clock::now() + builder.timeout;
  }

  // The operation's own client goes first; the default one is not even made when it is present.
  std::shared_ptr<const http::Client> client = operation.Client ? operation.Client : TransportClient();
  auto reply = client->Do(std::move(request));
  if (!reply) return errors::Fail(reply.error());
  auto response = std::make_shared<const http::Response>(std::move(*reply));

  if (debug_) {
    auto dump = http::DumpResponse(*response, true);
    if (!dump) return errors::Fail(dump.error());
    WriteDebug(*dump);
  }

  std::string content_type = response->header.Get("Content-Type");
  // Taken before the default is filled in, so the error below quotes what the service sent.
  const std::string quoted_content_type = Quote(content_type);
  if (content_type.empty()) content_type = default_media_type_;
  auto parsed = ParseMediaType(content_type);
  if (!parsed) return errors::Fail("parse content type: " + parsed.error()->Error());
  // Looks up the bare type: "application/json; charset=utf-8" finds "application/json".
  auto consumer = consumers_.find(parsed->type);
  if (consumer == consumers_.end()) consumer = consumers_.find("*/*");
  if (consumer == consumers_.end()) return errors::Fail("no consumer: " + quoted_content_type);

  if (!operation.Reader) return errors::Fail("no reader for operation " + operation.ID);
  // The status is not looked at here; judging it is left to the reader. A 503 whose type has no
  // consumer therefore ends above, with the consumer error.
  return operation.Reader->ReadResponse(ClientResponse(response), *consumer->second);
}

std::shared_ptr<Runtime> New(std::string host, std::string base_path, std::vector<std::string> schemes) {
  return std::make_shared<Runtime>(std::move(host), std::move(base_path), std::move(schemes));
}

// A null client gives the same runtime as New.
std::shared_ptr<Runtime> NewWithClient(std::string host, std::string base_path, std::vector<std::string> schemes,
                                       std::shared_ptr<const http::Client> client) {
  return std::make_shared<Runtime>(std::move(host), std::move(base_path), std::move(schemes), std::move(client));
}

}  // namespace wi::platform::openapi
