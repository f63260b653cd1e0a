#pragma once
// A URL text read into its parts and written back, as the request builder
// needs it to replace a URL's query: escapes are checked, the path and the
// fragment are written back percent-encoded where the text needs it.

#include <string>
#include <string_view>

#include "platform/errors/error.h"

namespace wi::sdk::common::rest {

struct URLText {
  std::string prefix;    // scheme, "//" and authority as written ("https://h.example:8443"), or empty
  std::string path;      // the decoded path
  std::string raw_path;  // the path as written
  std::string raw_query;
  bool has_query = false;
  std::string fragment;  // decoded
  std::string raw_fragment;
  bool has_fragment = false;

  // The URL with the path and fragment in their encoded forms.
  std::string String() const;
};

// Reads text as a URL; fails on control characters, bad percent escapes and
// a port that is not a number, with texts of the form
// parse "<url>": invalid URL escape "%zz".
Result<URLText> ParseURL(std::string_view text);

}  // namespace wi::sdk::common::rest
