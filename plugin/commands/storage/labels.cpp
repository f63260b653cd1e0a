/*
 * Passes each English column title through T to fill one Labels value; TableLabels hands Translate
 * to TranslatedOnce as a function, so nothing is looked up before the labels are needed.
 */
#include "plugin/commands/storage/labels.h"

#include "plugin/i18n/i18n.h"
#include "plugin/utils/translated_once.h"

namespace wi::plugin::commands::storage {
namespace {

Labels Translate() {
  using i18n::T;
  Labels l;
  l.ID = T("ID");
  l.Name = T("Name");
  l.Profile = T("Profile");
  l.Status = T("Status");
  l.Size = T("Size");
  l.Created = T("Created");
  l.Updated = T("Updated");
  l.Shareable = T("Shareable");
  return l;
}

}  // namespace

const Labels& TableLabels() { return utils::TranslatedOnce<Labels>(Translate); }

}  // namespace wi::plugin::commands::storage
