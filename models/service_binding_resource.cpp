/*
 * Maps a stored binding to its JSON keys, none of them required.
 */
#include "models/service_binding_resource.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceBindingResource>& ModelTableOf(const ServiceBindingResource*) {
  // Has the same keys as ServiceBinding plus parameters, and the shared fields follow the same
  // rules, so a change to one table likely concerns the other.
  static const ModelTable<ServiceBindingResource> table{
      "ServiceBindingResource",
      {
          Field<&ServiceBindingResource::Credentials, Rule::OStar>("Credentials", "credentials"),
          Field<&ServiceBindingResource::Parameters, Rule::OStar>("Parameters", "parameters"),
          Field<&ServiceBindingResource::RouteServiceURL, Rule::O>("RouteServiceURL", "route_service_url"),
          Field<&ServiceBindingResource::SyslogDrainURL, Rule::O>("SyslogDrainURL", "syslog_drain_url"),
          Field<&ServiceBindingResource::VolumeMounts, Rule::N>("VolumeMounts", "volume_mounts"),
      }};
  return table;
}

}  // namespace wi::models
