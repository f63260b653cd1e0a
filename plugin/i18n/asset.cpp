/*
 * Binds the platform's generic embedded-file lookup to this plug-in's own table of message files.
 */
#include "plugin/i18n/asset.h"

namespace wi::plugin::i18n {

Result<std::string> Asset(std::string_view path) { return wi::platform::i18n::Asset(assetTable(), path); }

std::vector<std::string> AssetNames() { return wi::platform::i18n::AssetNames(assetTable()); }

}  // namespace wi::plugin::i18n
