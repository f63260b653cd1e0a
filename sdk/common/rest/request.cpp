/*
 * Collects the parts of a request through chained setters and turns them into an HTTP request. No
 * stream is read and no URL parsed before Build, which makes the URL, then the body, then copies
 * the headers. Building reads streams to their end, so a request that holds one yields its content
 * once.
 */
#include "sdk/common/rest/request.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "platform/json/writer.h"
#include "sdk/common/rest/url_text.h"

namespace wi::sdk::common::rest {
namespace {

// A backslash before every backslash and double quote.
std::string EscapeQuotes(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

std::string RandomBoundary() {
  static const char* hex = "0123456789abcdef";
  std::random_device device;
  std::string boundary;
  // 30 bytes give 60 hexadecimal characters, within the 70 that a multipart boundary may have.
  for (int i = 0; i < 30; ++i) {
    unsigned byte = device() & 0xff;
    boundary += hex[byte >> 4];
    boundary += hex[byte & 15];
  }
  return boundary;
}

Result<std::string> ReadAll(std::istream& in) {
  // Stream-buffer iterators copy the bytes as they are, blanks included, from the stream's current
  // position.
  std::string out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return platform::errors::Fail("read error");
  return out;
}

void CloseIfFile(const std::shared_ptr<std::istream>& content) {
  // The cast gives null for missing content and for other stream types, which are left alone.
  if (auto* file = dynamic_cast<std::ifstream*>(content.get()); file && file->is_open()) file->close();
}

}  // namespace

Request::Request(std::string raw_url) : rawUrl_(std::move(raw_url)) {}

Request& Request::Method(std::string method) {
  method_ = std::move(method);
  return *this;
}

Request& Request::Add(std::string_view name, std::string value) {
  header_.Add(name, std::move(value));
  return *this;
}

Request& Request::Set(std::string_view name, std::string value) {
  header_.Set(name, std::move(value));
  return *this;
}

Request& Request::Query(std::string name, std::string value) {
  // A repeated name keeps its values in call order; the map sorts the names.
  queryParams_[std::move(name)].push_back(std::move(value));
  return *this;
}

Request& Request::Field(std::string name, std::string value) {
  formParams_[std::move(name)].push_back(std::move(value));
  return *this;
}

// The parameter type is written rest::File because File inside the class names this method.
Request& Request::File(std::string field_name, rest::File file) {
  files_[std::move(field_name)].push_back(std::move(file));
  return *this;
}

Request& Request::Body(CustomBody body) {
  body_ = std::move(body);
  return *this;
}

Result<std::string> Request::BuildURL() const {
  // Without parameters the URL is returned exactly as given, not parsed or re-encoded.
  if (rawUrl_.empty() || queryParams_.empty()) return rawUrl_;
  auto url = ParseURL(rawUrl_);
  if (!url) return platform::errors::Fail(url.error());
  // Values already in the URL come first: b=2&a=1 with Query("a", "3") becomes a=1&a=3&b=2. Pairs
  // the lenient reader skips are dropped.
  Values merged = ParseQueryLenient(url->raw_query);
  for (const auto& [name, values] : queryParams_) {
    auto& list = merged[name];
    list.insert(list.end(), values.begin(), values.end());
  }
  url->raw_query = EncodeValues(merged);
  url->has_query = true;
  return url->String();
}

Result<std::string> Request::BuildFormMultipart() {
  const std::string boundary = RandomBoundary();
  std::string body;
  auto begin_part = [&](std::string_view headers) {
    // The line break before a delimiter belongs to the delimiter, not to the preceding content, so
    // only the first part goes without it.
    body += body.empty() ? "--" : "\r\n--";
    body += boundary;
    body += "\r\n";
    body += headers;
    body += "\r\n";
  };
  error failure;
  for (auto& [field, files] : files_) {
    for (auto& file : files) {
      // Leaves only the inner loop; for later fields it breaks at once, so no file after the
      // failed one is read.
      if (failure) break;
      begin_part("Content-Disposition: form-data; name=\"" + EscapeQuotes(field) + "\"; filename=\"" +
                 EscapeQuotes(file.Name) + "\"\r\nContent-Type: " +
                 (file.Type.empty() ? std::string("application/octet-stream") : file.Type) + "\r\n");
      if (file.Content) {
        auto content = ReadAll(*file.Content);
        if (!content) {
          failure = content.error();
        } else {
          body += *content;
        }
      }
      CloseIfFile(file.Content);
    }
  }
  if (failure) return platform::errors::Fail(failure);
  for (const auto& [name, values] : formParams_) {
    for (const auto& value : values) {
      begin_part("Content-Disposition: form-data; name=\"" + EscapeQuotes(name) + "\"\r\n");
      body += value;
    }
  }
  body += body.empty() ? "--" : "\r\n--";
  body += boundary + "--\r\n";
  // Replaces a Content-Type set by the caller, since the receiver needs this boundary to split the
  // body.
  header_.Set("Content-Type", "multipart/form-data; boundary=" + boundary);
  return body;
}

Result<std::string> Request::BuildBody() {
  if (!files_.empty()) return BuildFormMultipart();
  if (!formParams_.empty()) {
    header_.Set("Content-Type", "application/x-www-form-urlencoded");
    return EncodeValues(formParams_);
  }
  if (auto* text = std::get_if<std::string>(&body_)) return *text;
  if (auto* stream = std::get_if<std::shared_ptr<std::istream>>(&body_)) {
    if (!*stream) return std::string();
    return ReadAll(**stream);
  }
  if (auto* value = std::get_if<platform::json::Value>(&body_)) {
    auto encoded = platform::json::Marshal(*value, {.indent = "", .escape_html = true});
    if (!encoded) return platform::errors::Fail(platform::errors::Wrap("Invalid JSON request: ", encoded.error()));
    return encoded;
  }
  return std::string();
}

Result<platform::http::Request> Request::Build() {
  auto url = BuildURL();
  if (!url) return platform::errors::Fail(url.error());
  // Must come before the header copy below, because building the body may set Content-Type in
  // header_.
  auto body = BuildBody();
  if (!body) return platform::errors::Fail(body.error());
  auto request = platform::http::NewRequest(method_, *url, std::move(*body));
  if (!request) return request;
  for (const auto& [name, values] : header_.Fields()) {
    for (const auto& value : values) request->header.Add(name, value);
  }
  return request;
}

Request NewRequest(std::string raw_url) { return Request(std::move(raw_url)); }

// Method returns a reference to the temporary; std::move lets the result take its contents before
// it is destroyed.
Request PostRequest(std::string raw_url) { return std::move(Request(std::move(raw_url)).Method("POST")); }

}  // namespace wi::sdk::common::rest
