/*
 * Maps a finished bind to its JSON keys; no field is required, so an empty reply validates.
 */
#include "models/service_binding.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceBinding>& ModelTableOf(const ServiceBinding*) {
  // An empty URL loses its key, while unset VolumeMounts stay visible as null.
  static const ModelTable<ServiceBinding> table{
      "ServiceBinding",
      {
          Field<&ServiceBinding::Credentials, Rule::OStar>("Credentials", "credentials"),
          Field<&ServiceBinding::RouteServiceURL, Rule::O>("RouteServiceURL", "route_service_url"),
          Field<&ServiceBinding::SyslogDrainURL, Rule::O>("SyslogDrainURL", "syslog_drain_url"),
          Field<&ServiceBinding::VolumeMounts, Rule::N>("VolumeMounts", "volume_mounts"),
      }};
  return table;
}

}  // namespace wi::models
