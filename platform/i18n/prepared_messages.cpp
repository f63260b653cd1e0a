/*
 * Looks up build-time messages in two steps: a linear scan picks the file by its path, then a
 * binary search finds an id in that file's table. Both return pointers into the caller's tables,
 * so nothing is copied.
 */
#include "platform/i18n/prepared_messages.h"

#include <algorithm>

namespace wi::platform::i18n {

const PreparedMessage* PreparedMessages::Find(std::string_view id) const {
  // The search uses the order the table was sorted in; with any other order it could miss ids that
  // are there.
  auto it = std::lower_bound(messages.begin(), messages.end(), id,
                             [this](const PreparedMessage& message, std::string_view wanted) {
                               return PreparedIdBefore(Id(message), wanted);
                             });
  // lower_bound gives the first entry not before id, which may be a different id, hence the second
  // check.
  if (it == messages.end() || Id(*it) != id) return nullptr;
  return &*it;
}

const PreparedMessages* FindPreparedMessages(std::span<const PreparedMessageFile> files, std::string_view path) {
  for (const PreparedMessageFile& file : files) {
    if (file.path.size() != path.size()) continue;
    bool same = true;
    for (std::size_t i = 0; same && i < path.size(); ++i) {
      // Only the requested path is normalised; stored paths already use "/".
      same = file.path[i] == (path[i] == '\\' ? '/' : path[i]);
    }
    if (same) return &file.messages;
  }
  return nullptr;
}

}  // namespace wi::platform::i18n
