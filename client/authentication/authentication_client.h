#pragma once
// The operation client of the broker's sign-in.

#include <memory>
#include <optional>

#include "client/authentication/service_broker_auth_callback_parameters.h"
#include "client/authentication/service_broker_auth_callback_responses.h"
#include "client/authentication/service_broker_auth_info_token_parameters.h"
#include "client/authentication/service_broker_auth_info_token_responses.h"
#include "client/authentication/service_broker_auth_info_user_parameters.h"
#include "client/authentication/service_broker_auth_info_user_responses.h"
#include "client/authentication/service_broker_auth_login_parameters.h"
#include "client/authentication/service_broker_auth_login_responses.h"
#include "client/authentication/service_broker_auth_logout_parameters.h"
#include "client/authentication/service_broker_auth_logout_responses.h"
#include "client/operation/client_base.h"

namespace wi::client::authentication {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // The sign-in callback; sent without authorisation.
  WI_OPERATION_METHOD_WITHOUT_AUTH(ServiceBrokerAuthCallback)
  // Reads the signed-in user's token.
  WI_OPERATION_METHOD(ServiceBrokerAuthInfoToken)
  // Reads the signed-in user.
  WI_OPERATION_METHOD(ServiceBrokerAuthInfoUser)
  // Signs in to the broker; sent without authorisation.
  WI_OPERATION_METHOD_WITHOUT_AUTH(ServiceBrokerAuthLogin)
  // Signs out.
  WI_OPERATION_METHOD(ServiceBrokerAuthLogout)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::authentication
