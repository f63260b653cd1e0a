/*
 * Maps a catalogue service to its JSON keys, with a presence rule for each field and a value check
 * on the entries of requires.
 */
#include "models/service.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Service>& ModelTableOf(const Service*) {
  // Bindable is required, so false is written and an unset one fails validation. The five flags
  // under O vanish when false. Requires and Tags are written as null when unset, without a
  // failure, and ItemsAllowed checks the entries of the list, not the list as a whole.
  static const ModelTable<Service> table{
      "Service",
      {
          Field<&Service::Bindable, Rule::R>("Bindable", "bindable"),
          Field<&Service::DashboardClient, Rule::OStar>("DashboardClient", "dashboard_client"),
          Field<&Service::Description, Rule::R>("Description", "description"),
          Field<&Service::IamCompatible, Rule::O>("IamCompatible", "iam_compatible"),
          Field<&Service::ID, Rule::R>("ID", "id"),
          Field<&Service::Metadata, Rule::OStar>("Metadata", "metadata"),
          Field<&Service::Name, Rule::R>("Name", "name"),
          Field<&Service::PlanUpdateable, Rule::O>("PlanUpdateable", "plan_updateable"),
          Field<&Service::Plans, Rule::R>("Plans", "plans"),
          Field<&Service::Provisionable, Rule::O>("Provisionable", "provisionable"),
          Field<&Service::RcCompatible, Rule::O>("RcCompatible", "rc_compatible"),
          Field<&Service::Requires, Rule::N>("Requires", "requires").ItemsAllowed(kRequiresValues),
          Field<&Service::Tags, Rule::N>("Tags", "tags"),
          Field<&Service::UniqueAPIKey, Rule::O>("UniqueAPIKey", "unique_api_key"),
      }};
  return table;
}

}  // namespace wi::models
