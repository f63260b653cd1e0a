/*
 * Builds the network table labels by passing each English text through T; TableLabels hands
 * Translate to TranslatedOnce, which decides when it runs and owns the result.
 */
#include "plugin/commands/network/labels.h"

#include "plugin/i18n/i18n.h"
#include "plugin/utils/translated_once.h"

namespace wi::plugin::commands::network {
namespace {

Labels Translate() {
  using i18n::T;
  Labels l;
  l.ID = T("ID");
  l.Name = T("Name");
  l.Type = T("Type");
  l.VLAN = T("VLAN");
  l.CIDRBlock = T("CIDR Block");
  l.IPRange = T("IP Range");
  l.Gateway = T("Gateway");
  l.DNS = T("DNS");
  return l;
}

}  // namespace

const Labels& TableLabels() { return utils::TranslatedOnce<Labels>(Translate); }

}  // namespace wi::plugin::commands::network
