/*
 * Builds the text a reply record gives as an error value, for success statuses too.
 */
#include "client/operation/reply.h"

namespace wi::client::operation {

std::string ReplyText(const Description& description, int code, const std::string& payload) {
  std::string text = "[";
  text.append(description.method).append(" ").append(description.path_pattern).append("][");
  text.append(std::to_string(code)).append("] ");
  // The two spaces stay even when the payload text is empty.
  text.append(OperationName(description.id)).append(StatusSuffix(code)).append("  ").append(payload);
  return text;
}

}  // namespace wi::client::operation
