#pragma once
// Files built into the program gzip-compressed, looked up by their store path.
// The table of a file set is generated at build time (wi_embed_files); each
// loader decompresses its file on every call, nothing is cached.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"

namespace wi::platform::i18n {

// The description kept with an embedded file; nothing reads it but tests.
struct EmbeddedFileInfo {
  std::string name;  // the store path
  std::int64_t size = 0;
  std::uint32_t mode = 0;
  std::chrono::system_clock::time_point modTime{};  // the Unix epoch
  bool IsDir() const { return false; }
};

struct EmbeddedAsset {
  std::string bytes;  // decompressed
  EmbeddedFileInfo info;
};

using AssetLoader = Result<EmbeddedAsset> (*)();

struct AssetEntry {
  std::string_view path;  // with "/" separators
  AssetLoader loader;
};

// Decompresses one gzip-compressed file; name only serves the error text,
// "Read %q: %v" with the name quoted.
Result<std::string> bindataRead(std::string_view compressed, std::string_view name);

// The decompressed bytes of the file at path in table. Backslashes in path are
// read as "/". Errors: "Asset %s not found", "Asset %s can't read by error: %v",
// with the path as the caller wrote it.
Result<std::string> Asset(std::span<const AssetEntry> table, std::string_view path);

// The store paths of table.
std::vector<std::string> AssetNames(std::span<const AssetEntry> table);

// The text in double quotes, with \", \\, control characters and bytes that
// are not UTF-8 escaped.
std::string QuoteText(std::string_view text);

}  // namespace wi::platform::i18n
