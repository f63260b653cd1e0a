// Replies of REST operations read by their operations' readers, from any
// bytes: the first byte chooses the status, the rest is the body. Every reply
// gives the record of its status or an error, and both print their text.

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/w_cloud_networks/wcloud_networks_delete_responses.h"
#include "client/w_cloud_networks/wcloud_networks_get_responses.h"
#include "client/w_cloud_networks/wcloud_networks_getall_responses.h"
#include "client/w_cloud_networks/wcloud_networks_post_responses.h"
#include "client/w_cloud_networks/wcloud_networks_put_responses.h"
#include "client/w_cloud_tenants/wcloud_tenants_get_responses.h"
#include "client/w_cloud_volumes/w_cloud_volumes_client.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_delete_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_get_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_getall_responses.h"
#include "models/allowed_values.h"
#include "platform/http/response.h"
#include "platform/openapi/client_response.h"
#include "platform/openapi/consumer.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace openapi = wi::platform::openapi;
namespace vm = wi::client::w_cloud_w_vm_instances;
namespace tenants = wi::client::w_cloud_tenants;
namespace volumes = wi::client::w_cloud_volumes;
namespace networks = wi::client::w_cloud_networks;

// Documented statuses of the readers below, and a few that none documents.
constexpr int kStatuses[] = {200, 201, 202, 204, 400, 401, 403, 404, 410, 500, 502, 503, 0, 999, 409, 422};

template <class SuccessRecord, class ReaderT>
void Read(const openapi::ClientResponse& response) {
  const ReaderT reader(nullptr);
  auto result = reader.ReadResponse(response, *openapi::JSONConsumer());
  if (!result) {
    WI_FUZZ_CHECK(result.error() != nullptr, "a failed read has an error");
    WI_FUZZ_CHECK(!result.error()->Error().empty(), "a failed read says why");
    return;
  }
  WI_FUZZ_CHECK(response.Code() == SuccessRecord::kCode, "only the success status gives a result");
  auto record = std::any_cast<std::shared_ptr<SuccessRecord>>(&*result);
  WI_FUZZ_CHECK(record != nullptr && *record != nullptr, "the result is the success record");
  WI_FUZZ_CHECK(!(*record)->Error().empty(), "a success record prints its text");
}

// A reader with two success statuses: each fills the record of its own status.
template <class OKRecord, class CreatedRecord, class ReaderT>
void ReadEither(const openapi::ClientResponse& response) {
  const ReaderT reader(nullptr);
  auto result = reader.ReadResponse(response, *openapi::JSONConsumer());
  if (!result) {
    WI_FUZZ_CHECK(result.error() != nullptr && !result.error()->Error().empty(), "a failed read says why");
    return;
  }
  const auto* ok = std::any_cast<std::shared_ptr<OKRecord>>(&*result);
  const auto* created = std::any_cast<std::shared_ptr<CreatedRecord>>(&*result);
  WI_FUZZ_CHECK((ok != nullptr) == (response.Code() == OKRecord::kCode), "a 200 gives the OK record");
  WI_FUZZ_CHECK((created != nullptr) == (response.Code() == CreatedRecord::kCode), "a 201 gives the Created record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool tables_built = wi::models::InitAllowedValues() == nullptr;
  WI_FUZZ_CHECK(tables_built, "the allowed-value tables build");
  if (size == 0) return 0;
  auto reply = std::make_shared<wi::platform::http::Response>();
  reply->status_code = kStatuses[data[0] % std::size(kStatuses)];
  reply->header.Set("Content-Type", "application/json");
  reply->body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  const openapi::ClientResponse response(reply);

  Read<vm::WcloudWvminstancesGetOK, vm::WcloudWvminstancesGetReader>(response);
  Read<vm::WcloudWvminstancesGetallOK, vm::WcloudWvminstancesGetallReader>(response);
  Read<vm::WcloudWvminstancesDeleteOK, vm::WcloudWvminstancesDeleteReader>(response);
  Read<tenants::WcloudTenantsGetOK, tenants::WcloudTenantsGetReader>(response);
  Read<volumes::WcloudCloudinstancesVolumesGetOK, volumes::WcloudCloudinstancesVolumesGetReader>(response);
  Read<volumes::WcloudCloudinstancesVolumesGetallOK, volumes::WcloudCloudinstancesVolumesGetallReader>(response);
  Read<volumes::WcloudCloudinstancesVolumesPostAccepted, volumes::WcloudCloudinstancesVolumesPostReader>(response);
  Read<volumes::WcloudCloudinstancesVolumesPutOK, volumes::WcloudCloudinstancesVolumesPutReader>(response);
  Read<volumes::WcloudCloudinstancesVolumesDeleteOK, volumes::WcloudCloudinstancesVolumesDeleteReader>(response);
  Read<volumes::WcloudWvminstancesVolumesPostOK, volumes::WcloudWvminstancesVolumesPostReader>(response);
  Read<volumes::WcloudWvminstancesVolumesDeleteAccepted, volumes::WcloudWvminstancesVolumesDeleteReader>(response);
  Read<networks::WcloudNetworksGetallOK, networks::WcloudNetworksGetallReader>(response);
  Read<networks::WcloudNetworksGetOK, networks::WcloudNetworksGetReader>(response);
  Read<networks::WcloudNetworksPutOK, networks::WcloudNetworksPutReader>(response);
  Read<networks::WcloudNetworksDeleteOK, networks::WcloudNetworksDeleteReader>(response);
  ReadEither<networks::WcloudNetworksPostOK, networks::WcloudNetworksPostCreated, networks::WcloudNetworksPostReader>(
      response);
  return 0;
}
