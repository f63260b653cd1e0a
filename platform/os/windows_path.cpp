#include "platform/os/windows_path.h"

#include "platform/text/ascii/ascii.h"
#include "platform/text/path/clean_path.h"

namespace wi::platform::os::windows_path {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Whether the path begins with the prefix, letters in any case and either
// separator, the prefix ending at a separator or at the end of the path.
bool HasPrefix(std::string_view path, std::string_view prefix) {
  if (path.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const bool both_separators = IsSeparator(prefix[i]) && IsSeparator(path[i]);
    if (!both_separators && text::ascii::ToLower(path[i]) != text::ascii::ToLower(prefix[i])) return false;
  }
  return path.size() == prefix.size() || IsSeparator(path[prefix.size()]);
}

// The length of a UNC volume: up to (not including) the separator after the share.
std::size_t UncLength(std::string_view path, std::size_t prefix_length) {
  int separators = 0;
  for (std::size_t i = prefix_length; i < path.size(); ++i) {
    if (IsSeparator(path[i]) && ++separators == 2) return i;
  }
  return path.size();
}

// The element that starts at `at`, up to the next separator.
std::string_view ElementAt(std::string_view path, std::size_t at) {
  if (at >= path.size()) return {};
  std::size_t end = at;
  while (end < path.size() && !IsSeparator(path[end])) ++end;
  return path.substr(at, end - at);
}

// Whether "server\share\..." starting at `at` is a file on a real share.
bool OnDiskShare(std::string_view path, std::size_t at) {
  const std::string_view server = ElementAt(path, at);
  const std::string_view share = ElementAt(path, at + server.size() + 1);
  return !server.empty() && !share.empty() && !text::ascii::EqualFold(share, "pipe") &&
         !text::ascii::EqualFold(share, "mailslot");
}

std::string WithBackslashes(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '/') c = '\\';
  }
  return out;
}

}  // namespace

std::size_t VolumeNameLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return 2;
  if (path.size() < 2 || !IsSeparator(path[0])) return 0;
  if (HasPrefix(path, R"(\\.\UNC)")) return UncLength(path, 8);
  if (HasPrefix(path, R"(\\.)") || HasPrefix(path, R"(\\?)") || HasPrefix(path, R"(\??)")) {
    // A device path: the prefix and its first element ("\\?\C:", "\\.\pipe").
    if (path.size() == 3) return 3;
    std::size_t end = 4;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    return end;
  }
  if (IsSeparator(path[1])) return UncLength(path, 2);
  return 0;
}

std::string Clean(std::string_view path) {
  const std::size_t volume_length = VolumeNameLength(path);
  const std::string volume = WithBackslashes(path.substr(0, volume_length));
  if (volume_length == path.size()) {
    if (volume.size() > 2) return volume;  // a share or device keeps its form
    return volume + ".";
  }
  std::string cleaned = text::path::CleanPath(WithBackslashes(path.substr(volume_length)), '\\');
  // A relative first element holding a colon would read as a drive.
  if (volume.empty() && cleaned.front() != '\\') {
    const std::size_t colon = cleaned.find(':'), separator = cleaned.find('\\');
    if (colon != std::string::npos && colon < separator) cleaned.insert(0, ".\\");
  }
  return volume + cleaned;
}

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string joined;
  bool any = false;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    const bool bare_drive = joined.size() == 2 && joined[1] == ':';
    if (any && !bare_drive) joined.push_back('\\');
    joined.append(part);
    any = true;
  }
  if (!any) return std::string();
  return Clean(joined);
}

std::string Dir(std::string_view path) {
  const std::size_t volume_length = VolumeNameLength(path);
  std::size_t end = path.size();
  while (end > volume_length && !IsSeparator(path[end - 1])) --end;
  const std::string volume = WithBackslashes(path.substr(0, volume_length));
  // The folder after the volume is cleaned as it stands: it has no volume of its own.
  const std::string folder =
      text::path::CleanPath(WithBackslashes(path.substr(volume_length, end - volume_length)), '\\');
  if (folder == "." && volume.size() > 2) return volume;
  return volume + folder;
}

bool NamesPipeOrDevice(std::string_view path) {
  const bool device_namespace = HasPrefix(path, R"(\\.)") || HasPrefix(path, R"(\\?)") || HasPrefix(path, R"(\??)");
  if (!device_namespace) {
    // A drive's, a relative or a rooted path is a disk's; a UNC path is one
    // unless its share is the pipes' or the mailslots'.
    if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) return false;
    return !ElementAt(path, 2).empty() && !OnDiskShare(path, 2);
  }
  const std::string_view first = ElementAt(path, 4);
  const std::size_t after = 4 + first.size();
  // A separator must follow the drive or the volume: "\\.\C:" itself is the
  // volume's device.
  const bool followed = after < path.size() && IsSeparator(path[after]);
  if (first.size() == 2 && first[1] == ':' && followed) return false;
  if (first.size() > 7 && text::ascii::EqualFold(first.substr(0, 7), "volume{") && followed) return false;
  if (text::ascii::EqualFold(first, "unc")) return !OnDiskShare(path, after + 1);
  return true;
}

}  // namespace wi::platform::os::windows_path
