/*
 * Keeps text checks under dash-free names in a vector that is searched from the front. Adding and
 * looking up strip the name in the same way, so both spellings meet at one entry.
 */
#include "platform/openapi/strfmt/format_registry.h"

#include "platform/openapi/strfmt/rfc3339.h"

namespace wi::platform::openapi::strfmt {
namespace {

std::string WithoutDashes(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c != '-') out.push_back(c);
  }
  return out;
}

FormatRegistry BuildDefault() {
  FormatRegistry registry;
  registry.Add("date-time", IsDateTime);
  registry.Add("date", IsDate);
  return registry;
}

}  // namespace

void FormatRegistry::Add(std::string_view name, Check check) {
  std::string key = WithoutDashes(name);
  // The scan keeps keys unique: adding "datetime" after "date-time" replaces that check.
  for (auto& entry : formats_) {
    if (entry.first == key) {
      entry.second = std::move(check);
      return;
    }
  }
  formats_.emplace_back(std::move(key), std::move(check));
}

// The pointer leads into formats_, so a later Add that grows the vector can leave it dangling.
const FormatRegistry::Check* FormatRegistry::Find(std::string_view name) const {
  const std::string key = WithoutDashes(name);
  for (const auto& entry : formats_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

bool FormatRegistry::ContainsName(std::string_view name) const { return Find(name) != nullptr; }

bool FormatRegistry::Validates(std::string_view name, std::string_view text) const {
  const Check* check = Find(name);
  // Calling an empty std::function throws, so a name registered without a check fails every text
  // instead.
  return check != nullptr && *check && (*check)(text);
}

const FormatRegistry& Default() {
  static const FormatRegistry registry = BuildDefault();
  return registry;
}

void InitDefault() { (void)Default(); }

}  // namespace wi::platform::openapi::strfmt
