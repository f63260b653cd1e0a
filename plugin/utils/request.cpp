/*
 * Runs GetToken at each call and hands the result to BearerToken; nothing is cached here.
 */
#include "plugin/utils/request.h"

#include "platform/openapi/bearer_token.h"

namespace wi::plugin::utils {

client::operation::AuthInfo Authorization(sdk::plugin::PluginContext& context) {
  return platform::openapi::BearerToken(GetToken(context));
}

}  // namespace wi::plugin::utils
