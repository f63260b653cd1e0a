/*
 * Abstracts the Cloud Foundry settings into pure virtual queries and setters, so that callers
 * depend on the operations and not on how the record is stored. cfConfig has methods of the same
 * signatures but is not derived from this class, and its locale, trace, color and SSL settings are
 * not part of the interface.
 */
#pragma once
// The Cloud Foundry view of the host CLI's configuration.

#include <string>

#include "sdk/ostrix/models/organization_fields.h"
#include "sdk/ostrix/models/space_fields.h"

namespace wi::sdk::ostrix::configuration::core_config {

class CFConfig {
 public:
  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~CFConfig() = default;
  virtual std::string APIEndpoint() = 0;
  virtual std::string APIVersion() = 0;
  virtual std::string AuthenticationEndpoint() = 0;
  virtual void ClearSession() = 0;
  // Returned by value: editing the result changes nothing until it is handed to SetOrganization.
  // The same holds for CurrentSpace and SetSpace.
  virtual models::OrganizationFields CurrentOrganization() = 0;
  virtual models::SpaceFields CurrentSpace() = 0;
  virtual std::string DopplerEndpoint() = 0;
  virtual bool HasAPIEndpoint() = 0;
  virtual bool HasTargetedOrganization() = 0;
  virtual bool HasTargetedSpace() = 0;
  virtual bool IsLoggedIn() = 0;
  virtual std::string LoggregatorEndpoint() = 0;
  virtual std::string MinCFCLIVersion() = 0;
  virtual std::string MinRecommendedCFCLIVersion() = 0;
  virtual std::string RoutingAPIEndpoint() = 0;
  virtual std::string SSHOAuthClient() = 0;
  virtual void SetAPIEndpoint(std::string endpoint) = 0;
  virtual void SetAPIVersion(std::string version) = 0;
  virtual void SetAuthenticationEndpoint(std::string endpoint) = 0;
  virtual void SetDopplerEndpoint(std::string endpoint) = 0;
  virtual void SetLoggregatorEndpoint(std::string endpoint) = 0;
  virtual void SetMinCFCLIVersion(std::string version) = 0;
  virtual void SetMinRecommendedCFCLIVersion(std::string version) = 0;
  virtual void SetOrganization(models::OrganizationFields organization) = 0;
  virtual void SetRoutingAPIEndpoint(std::string endpoint) = 0;
  virtual void SetSSHOAuthClient(std::string client) = 0;
  virtual void SetSpace(models::SpaceFields space) = 0;
  virtual void SetUAAEndpoint(std::string endpoint) = 0;
  virtual void SetUAARefreshToken(std::string token) = 0;
  virtual void SetUAAToken(std::string token) = 0;
  virtual std::string UAAEndpoint() = 0;
  virtual std::string UAARefreshToken() = 0;
  virtual std::string UAAToken() = 0;
  // Separate from ClearSession: in cfConfig this one empties the API version and endpoints, the
  // other the tokens and the targets.
  virtual void UnsetAPI() = 0;
  virtual std::string UserEmail() = 0;
  virtual std::string UserGUID() = 0;
  virtual std::string Username() = 0;
};

}  // namespace wi::sdk::ostrix::configuration::core_config
