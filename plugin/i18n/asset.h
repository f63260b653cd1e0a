#pragma once
// The plug-in's embedded message files ("plugin/i18n/resources/<locale>.all.json")
// and their lookup.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/i18n/embedded_asset.h"
#include "platform/i18n/prepared_messages.h"

namespace wi::plugin::i18n {

using wi::platform::i18n::AssetEntry;
using wi::platform::i18n::bindataRead;
using wi::platform::i18n::EmbeddedAsset;
using wi::platform::i18n::EmbeddedFileInfo;
using wi::platform::i18n::PreparedMessage;
using wi::platform::i18n::PreparedMessageFile;

// The table from store path to loader (generated at build time).
std::span<const AssetEntry> assetTable();

// The files of assetTable in their prepared form, those that have one
// (generated at build time).
std::span<const PreparedMessageFile> preparedMessageFiles();

// The decompressed bytes of the embedded file at path ("\" read as "/").
// Errors: "Asset %s not found", "Asset %s can't read by error: %v".
Result<std::string> Asset(std::string_view path);

// The store paths of the ten files, in no fixed order.
std::vector<std::string> AssetNames();

}  // namespace wi::plugin::i18n
