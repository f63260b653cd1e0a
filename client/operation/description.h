#pragma once
// The fixed description of one REST operation and the names derived from it.

#include <string>
#include <string_view>

namespace wi::client::operation {

struct Description {
  std::string_view id;            // "wcloud.wvminstances.get"
  std::string_view method;        // "GET"
  std::string_view path_pattern;  // "/wcloud/v1/cloud-instances/{cloud_instance_id}/..."
};

// The operation name of reply texts: the id's dot-separated words joined, every
// word but the first with a capital first letter ("wcloudWvminstancesGet").
std::string OperationName(std::string_view id);

// The suffix of a reply record's name for a status ("OK", "NotFound"); the
// code's digits for a status without a name.
std::string StatusSuffix(int code);

}  // namespace wi::client::operation
