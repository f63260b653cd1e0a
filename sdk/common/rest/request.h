#pragma once
// A REST request builder: method, URL, headers, query parameters, form fields,
// files and a body, turned into an HTTP request by Build.

#include <istream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/errors/error.h"
#include "platform/http/header.h"
#include "platform/http/request.h"
#include "platform/json/value.h"
#include "sdk/common/rest/form_encoding.h"

namespace wi::sdk::common::rest {

// One file to upload.
struct File {
  std::string Name;                       // the file name sent
  std::shared_ptr<std::istream> Content;  // read when the request is built; a file stream is closed after
  std::string Type;                       // media type; empty means "application/octet-stream"
};

// A custom body: none, bytes or text sent unchanged, a stream read as the
// body, or a JSON value (written with <, > and & escaped).
using CustomBody = std::variant<std::monostate, std::string, std::shared_ptr<std::istream>, platform::json::Value>;

class Request {
 public:
  explicit Request(std::string raw_url);

  Request& Method(std::string method);
  // Adds a header value (the name in canonical form).
  Request& Add(std::string_view name, std::string value);
  // Replaces the header's values by this one.
  Request& Set(std::string_view name, std::string value);
  Request& Query(std::string name, std::string value);
  Request& Field(std::string name, std::string value);
  Request& File(std::string field_name, rest::File file);
  Request& Body(CustomBody body);

  // The HTTP request: the URL with the query parameters merged into its query,
  // the body (multipart when there are files, else form-encoded when there are
  // fields, else the custom body) and the headers.
  Result<platform::http::Request> Build();

  const platform::http::Header& header() const { return header_; }

 private:
  Result<std::string> BuildURL() const;
  Result<std::string> BuildBody();
  Result<std::string> BuildFormMultipart();

  std::string method_ = "GET";
  std::string rawUrl_;
  platform::http::Header header_;
  Values queryParams_;
  Values formParams_;
  std::map<std::string, std::vector<rest::File>> files_;
  CustomBody body_;
};

// A GET request for the URL.
Request NewRequest(std::string raw_url);
// A POST request for the URL.
Request PostRequest(std::string raw_url);

}  // namespace wi::sdk::common::rest
