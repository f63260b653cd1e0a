/*
 * Describes one entry of the server-instance list, with each field required.
 */
#include "models/wvm_instance_reference.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstanceReference>& ModelTableOf(const WVMInstanceReference*) {
  // The order here is the order of the JSON keys: href, wvmInstanceID, then serverName.
  static const ModelTable<WVMInstanceReference> table{
      "WVMInstanceReference",
      {
          Field<&WVMInstanceReference::Href, Rule::R>("Href", "href"),
          Field<&WVMInstanceReference::WvmInstanceID, Rule::R>("WvmInstanceID", "wvmInstanceID"),
          Field<&WVMInstanceReference::ServerName, Rule::R>("ServerName", "serverName"),
      }};
  return table;
}

}  // namespace wi::models
