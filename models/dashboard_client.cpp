/*
 * Builds the field table of DashboardClient; its plain strings use rule O, so an empty text is
 * left out when written and none is required.
 */
#include "models/dashboard_client.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<DashboardClient>& ModelTableOf(const DashboardClient*) {
  static const ModelTable<DashboardClient> table{
      "DashboardClient",
      {
          Field<&DashboardClient::ID, Rule::O>("ID", "id"),
          Field<&DashboardClient::RedirectURI, Rule::O>("RedirectURI", "redirect_uri"),
          Field<&DashboardClient::Secret, Rule::O>("Secret", "secret"),
      }};
  return table;
}

}  // namespace wi::models
