#include "client/w_cloud_w_vm_instances/w_cloud_w_vm_instances_client.h"

namespace wi::client::w_cloud_w_vm_instances {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

Result<std::shared_ptr<WcloudWvminstancesActionPostOK>> Client::WcloudWvminstancesActionPost(
    std::optional<WcloudWvminstancesActionPostParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudWvminstancesActionPostReader, WcloudWvminstancesActionPostOK>(std::move(params),
                                                                                  std::move(authInfo));
}

Result<std::shared_ptr<WcloudWvminstancesConsolePostCreated>> Client::WcloudWvminstancesConsolePost(
    std::optional<WcloudWvminstancesConsolePostParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudWvminstancesConsolePostReader, WcloudWvminstancesConsolePostCreated>(std::move(params),
                                                                                         std::move(authInfo));
}

Result<std::shared_ptr<WcloudWvminstancesDeleteOK>> Client::WcloudWvminstancesDelete(
    std::optional<WcloudWvminstancesDeleteParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudWvminstancesDeleteReader, WcloudWvminstancesDeleteOK>(std::move(params), std::move(authInfo));
}

Result<std::shared_ptr<WcloudWvminstancesGetOK>> Client::WcloudWvminstancesGet(
    std::optional<WcloudWvminstancesGetParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudWvminstancesGetReader, WcloudWvminstancesGetOK>(std::move(params), std::move(authInfo));
}

Result<std::shared_ptr<WcloudWvminstancesGetallOK>> Client::WcloudWvminstancesGetall(
    std::optional<WcloudWvminstancesGetallParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudWvminstancesGetallReader, WcloudWvminstancesGetallOK>(std::move(params), std::move(authInfo));
}

Result<std::shared_ptr<WcloudWvminstancesPasswordPutOK>> Client::WcloudWvminstancesPasswordPut(
    std::optional<WcloudWvminstancesPasswordPutParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudWvminstancesPasswordPutReader, WcloudWvminstancesPasswordPutOK>(std::move(params),
                                                                                    std::move(authInfo));
}

operation::Returns<WcloudWvminstancesPostOK, WcloudWvminstancesPostCreated> Client::WcloudWvminstancesPost(
    std::optional<WcloudWvminstancesPostParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudWvminstancesPostReader, WcloudWvminstancesPostOK, WcloudWvminstancesPostCreated>(
      std::move(params), std::move(authInfo));
}

Result<std::shared_ptr<WcloudWvminstancesPutAccepted>> Client::WcloudWvminstancesPut(
    std::optional<WcloudWvminstancesPutParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudWvminstancesPutReader, WcloudWvminstancesPutAccepted>(std::move(params), std::move(authInfo));
}

}  // namespace wi::client::w_cloud_w_vm_instances
