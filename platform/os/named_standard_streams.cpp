#include "platform/os/named_standard_streams.h"

#include "platform/os/file_identity.h"

namespace wi::platform::os {

NamedStandardStreams StandardStreamsNamedBy(const std::string& path) {
  // The streams first: on Windows a stream that is no disk file has no
  // identity, and then the path need not be looked at at all.
  const std::optional<FileIdentity> output = DescriptorFileIdentity(1);
  const std::optional<FileIdentity> error = DescriptorFileIdentity(2);
  if (!output && !error) return {};
  const std::optional<FileIdentity> named = PathFileIdentity(path);
  if (!named) return {};
  return {output == named, error == named};
}

}  // namespace wi::platform::os
