/*
 * Works out the header lines of a request and their order, and cleans and searches header values.
 * WireHeaderLines puts the generated lines around the request's own fields and asks
 * SendsContentLength and TransportAsksForGzip about the optional ones. The functions only read
 * their arguments and keep no state.
 */
#include "platform/http/wire_form.h"

#include <array>
#include <string_view>

#include "platform/http/curl_transport.h"
#include "platform/text/ascii/ascii.h"

namespace wi::platform::http {

std::string WireValue(const std::string& value) {
  std::string out = value;
  // Replacing comes before trimming, so a line break at either end is trimmed too: "\r\n a\nb "
  // becomes "a b".
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  const auto first = out.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = out.find_last_not_of(" \t");
  return out.substr(first, last - first + 1);
}

bool HasToken(const std::vector<std::string>& values, std::string_view token) {
  for (const auto& value : values) {
    std::size_t start = 0;
    // With "gzip, Chunked" the items are "gzip" and "chunked". The last item has no comma, so its
    // end is the value's size, and start then passes the size and ends the loop.
    while (start <= value.size()) {
      auto comma = value.find(',', start);
      if (comma == std::string::npos) comma = value.size();
      if (text::ascii::Lower(WireValue(value.substr(start, comma - start))) == token) return true;
      start = comma + 1;
    }
  }
  return false;
}

bool TransportAsksForGzip(const Request& request) {
  return request.header.Get("Accept-Encoding").empty() && request.header.Get("Range").empty() &&
         request.method != "HEAD";
}

bool SendsContentLength(const Request& request) {
  if (!request.body.empty()) return true;
  return request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
}

std::vector<std::pair<std::string, std::string>> WireHeaderLines(const Request& request) {
  static constexpr std::array<std::string_view, 5> kOwnHeaders = {"Host", "User-Agent", "Content-Length",
                                                                  "Transfer-Encoding", "Trailer"};
  std::vector<std::pair<std::string, std::string>> lines;
  lines.emplace_back("Host", request.host);
  std::string user_agent(kDefaultUserAgent);
  // Presence decides, not content: a User-Agent set to blanks sends no such line, while an absent
  // one gets the default.
  if (request.header.Has("User-Agent")) user_agent = WireValue(request.header.Get("User-Agent"));
  if (!user_agent.empty()) lines.emplace_back("User-Agent", user_agent);
  if (SendsContentLength(request)) lines.emplace_back("Content-Length", std::to_string(request.body.size()));
  for (const auto& [name, values] : request.header.Fields()) {
    bool own = false;
    // The comparison is case-sensitive, so it relies on the map holding names in this spelling.
    for (auto excluded : kOwnHeaders) own = own || name == excluded;
    if (own) continue;
    for (const auto& value : values) lines.emplace_back(name, WireValue(value));
  }
  if (TransportAsksForGzip(request)) lines.emplace_back("Accept-Encoding", "gzip");
  return lines;
}

}  // namespace wi::platform::http
