#include "plugin/commands/network/labels.h"

#include <mutex>

#include "plugin/i18n/i18n.h"

namespace wi::plugin::commands::network {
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
  l.Type = T("Type");
  l.VLAN = T("VLAN");
  l.CIDRBlock = T("CIDR Block");
  l.IPRange = T("IP Range");
  l.Gateway = T("Gateway");
  l.DNS = T("DNS");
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

}  // namespace wi::plugin::commands::network
