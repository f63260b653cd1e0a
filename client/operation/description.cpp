/*
 * Derives the names used in reply texts: items.post with status 404 reads itemsPostNotFound, the
 * operation name followed by the suffix.
 */
#include "client/operation/description.h"

namespace wi::client::operation {

std::string OperationName(std::string_view id) {
  std::string out;
  out.reserve(id.size());
  bool capital = false;
  for (char c : id) {
    if (c == '.') {
      capital = true;
      continue;
    }
    // Only ASCII letters are raised; any other character after a dot stays as it is and still ends
    // the pending capital.
    if (capital && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    capital = false;
    out.push_back(c);
  }
  // Runs last, so an id with a leading dot also starts in lower case.
  if (!out.empty() && out.front() >= 'A' && out.front() <= 'Z')
    out.front() = static_cast<char>(out.front() - 'A' + 'a');
  return out;
}

std::string StatusSuffix(int code) {
  switch (code) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 422: return "UnprocessableEntity";
    case 500: return "InternalServerError";
    default: return std::to_string(code);
  }
}

}  // namespace wi::client::operation
