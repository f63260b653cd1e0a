#include "plugin/commands/storage/labels.h"

#include <mutex>

#include "plugin/i18n/i18n.h"

namespace wi::plugin::commands::storage {
namespace {

Labels& Current() {
  static Labels labels;
  return labels;
}

std::once_flag& InitOnce() {
  static std::once_flag once;
  return once;
}

void Translate() {
  using i18n::T;
  Labels& l = Current();
  l.ID = T("ID");
  l.Name = T("Name");
  l.Profile = T("Profile");
  l.Status = T("Status");
  l.Size = T("Size");
  l.Created = T("Created");
  l.Updated = T("Updated");
  l.Shareable = T("Shareable");
}

}  // namespace

void InitLabels() {
  std::call_once(InitOnce(), [] {});
  Translate();
}

const Labels& TableLabels() {
  std::call_once(InitOnce(), Translate);
  return Current();
}

}  // namespace wi::plugin::commands::storage
