/*
 * Moves a record between memory and one file, while the record itself converts to and from bytes.
 * Load reads first and turns to creating only when the file is missing; Save replaces the content
 * as a whole.
 */
#include "sdk/ostrix/configuration/disk_persistor.h"

#include "platform/os/files.h"
#include "platform/os/path.h"
#include "sdk/common/file_helpers/file_helpers.h"

namespace wi::sdk::ostrix::configuration {
namespace os = platform::os;

namespace {
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
}  // namespace

bool DiskPersistor::Exists() { return common::file_helpers::FileExists(filePath); }

error DiskPersistor::Load(DataInterface& data) {
  if (error err = os::MkdirAll(os::DirName(filePath), kFolderMode)) return err;
  auto content = os::ReadFile(filePath);
  if (content) return data.Unmarshal(*content);
  // Any other read failure ends here, so defaults are not written in place of something that
  // exists but cannot be read.
  if (!os::IsNotExist(content.error())) return content.error();

  auto bytes = data.Marshal();
  if (!bytes) return bytes.error();
  error created = os::CreateFileExclusive(filePath, *bytes, kFileMode);
  // Success leaves here too: the file now holds the record's own bytes, so there is nothing to
  // decode.
  if (!os::IsExist(created)) return created;
  // Another process made the file between our read and our create: take its content.
  content = os::ReadFile(filePath);
  if (!content) return content.error();
  return data.Unmarshal(*content);
}

error DiskPersistor::Save(DataInterface& data) {
  auto bytes = data.Marshal();
  if (!bytes) return bytes.error();
  return os::WriteFileAtomic(filePath, *bytes, kFileMode);
}

}  // namespace wi::sdk::ostrix::configuration
