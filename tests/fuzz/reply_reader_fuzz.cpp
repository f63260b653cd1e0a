// Replies of REST operations read by their operations' readers, from any
// bytes: the first byte chooses the status, the rest is the body. Every reply
// gives the record of its status or an error, and both print their text.

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/api_description/service_broker_api_document_responses.h"
#include "client/authentication/service_broker_auth_info_token_responses.h"
#include "client/authentication/service_broker_auth_login_responses.h"
#include "client/authentication/service_broker_auth_logout_responses.h"
#include "client/catalog/catalog_get_responses.h"
#include "client/hardware_platforms/service_broker_hardwareplatforms_get_responses.h"
#include "client/iaas_service_broker/service_broker_version_responses.h"
#include "client/open_stacks/service_broker_openstacks_get_responses.h"
#include "client/open_stacks/service_broker_openstacks_post_responses.h"
#include "client/ostrix_service_instances/ostrix_service_instance_get_responses.h"
#include "client/service_bindings/service_binding_binding_responses.h"
#include "client/service_bindings/service_binding_get_responses.h"
#include "client/service_bindings/service_binding_unbinding_responses.h"
#include "client/service_instances/service_instance_deprovision_responses.h"
#include "client/service_instances/service_instance_last_operation_get_responses.h"
#include "client/service_instances/service_instance_provision_responses.h"
#include "client/service_instances/service_instance_update_responses.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_delete_responses.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_get_responses.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_getall_responses.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_post_responses.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_get_responses.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_post_responses.h"
#include "client/w_cloud_networks/wcloud_networks_delete_responses.h"
#include "client/w_cloud_networks/wcloud_networks_get_responses.h"
#include "client/w_cloud_networks/wcloud_networks_getall_responses.h"
#include "client/w_cloud_networks/wcloud_networks_post_responses.h"
#include "client/w_cloud_networks/wcloud_networks_put_responses.h"
#include "client/w_cloud_tenants/wcloud_tenants_get_responses.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_get_responses.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_getall_responses.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_post_responses.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_put_responses.h"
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
namespace images = wi::client::w_cloud_images;
namespace keys = wi::client::w_cloud_tenants_ssh_keys;

// Documented statuses of the readers below, and a few that none documents.
constexpr int kStatuses[] = {200, 201, 202, 204, 400, 401, 403, 404, 410, 500, 502, 503, 0, 999, 409, 422};

// Whether the result is the success record R of the reply's status.
template <class R>
bool IsRecordOf(const openapi::ClientResponse& response, const std::any& result) {
  // The status decides first, so a record of another status steps aside with false and the fold in
  // Read tries the next one. No check has run by then: false means "not this status", not "wrong
  // result".
  if (response.Code() != R::kCode) return false;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it matches
  // the exact type only: the any must hold a std::shared_ptr<R>, not an R or a pointer to a base
  // class.
  auto record = std::any_cast<std::shared_ptr<R>>(&result);
  // Two different nulls are ruled out here: the first when the any holds another type, the second
  // when it holds the right shared_ptr type but an empty pointer. The order matters, since the
  // next check dereferences both.
  WI_FUZZ_CHECK(record != nullptr && *record != nullptr, "the result is the success record of its status");
  WI_FUZZ_CHECK(!(*record)->Error().empty(), "a success record prints its text");
  return true;
}

// Reads the reply with ReaderT, whose success records are SuccessRecords.
template <class ReaderT, class... SuccessRecords>
void Read(const openapi::ClientResponse& response) {
  const ReaderT reader(nullptr);
  // Whatever JSONConsumer() returns lives until the end of this full statement, so the consumer it
  // points to can be used throughout ReadResponse but must not be relied on afterwards.
  auto result = reader.ReadResponse(response, *openapi::JSONConsumer());
  // An error is accepted at any status, a success status included, because the body is arbitrary
  // bytes and may not parse. Only the error itself is checked: it must exist and have a text.
  if (!result) {
    WI_FUZZ_CHECK(result.error() != nullptr, "a failed read has an error");
    WI_FUZZ_CHECK(!result.error()->Error().empty(), "a failed read says why");
    return;
  }
  // The fold stops at the first record whose kCode equals the status. With status 999 no record
  // matches, each call gives false and a result fails the check. The records listed for one reader
  // need distinct codes: with two of the same code the first would claim the status and then fail
  // on the type of the other.
  WI_FUZZ_CHECK((IsRecordOf<SuccessRecords>(response, *result) || ...), "only a success status gives a result");
}

// A reader with any number of success replies: a result is the record of one
// of them, the one of the reply's status.
template <class ReaderT>
void ReadSlots(const openapi::ClientResponse& response) {
  // From here to the error return this goes as in Read; the difference is in how a result is
  // matched. The candidate records come from the reader's own Slots, so a success slot added there
  // is covered without a change to the calls below.
  const ReaderT reader(nullptr);
  auto result = reader.ReadResponse(response, *openapi::JSONConsumer());
  if (!result) {
    WI_FUZZ_CHECK(result.error() != nullptr, "a failed read has an error");
    WI_FUZZ_CHECK(!result.error()->Error().empty(), "a failed read says why");
    return;
  }
  // The lambda cannot end ForEach early or hand back a value, so matches are counted outside it
  // and judged after the loop.
  int records = 0;
  // The lambda takes no arguments, so Record cannot be deduced: ForEach has to name it explicitly
  // for each slot.
  ReaderT::Slots::ForEach([&]<class Record>() {
    // The type is tested before the status, the reverse of IsRecordOf. A slot of another type is
    // skipped quietly; the slot whose type matches must then also carry the reply's status, so a
    // record given under the wrong status is caught here.
    auto record = std::any_cast<std::shared_ptr<Record>>(&*result);
    if (record == nullptr) return;
    ++records;
    WI_FUZZ_CHECK(response.Code() == Record::kCode, "only a success status gives a result, its own record");
    WI_FUZZ_CHECK(*record != nullptr, "the result is a record");
    WI_FUZZ_CHECK(!(*record)->Error().empty(), "a success record prints its text");
  });
  // An any holds one value of one type. Zero therefore means a result of a type outside Slots, and
  // more than one means that Slots lists the same record type twice.
  WI_FUZZ_CHECK(records == 1, "the result is one of the success records");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A function-local static is initialised once, on the first call, so later inputs reuse the
  // tables. This stands before the first reader runs, and before the empty-input return, so even
  // an empty input checks it.
  static const bool tables_built = wi::models::InitAllowedValues() == nullptr;
  WI_FUZZ_CHECK(tables_built, "the allowed-value tables build");
  // An empty input has no status byte, and its data pointer may be null, as the replay program
  // passes it. The return also keeps size - 1 below from wrapping around.
  if (size == 0) return 0;
  auto reply = std::make_shared<wi::platform::http::Response>();
  // The table has 16 entries, so each status is chosen by 16 of the 256 byte values: 0x13 is 19,
  // 19 % 16 is 3, which gives 204. Changing the length or order of kStatuses changes which status
  // existing corpus files stand for.
  reply->status_code = kStatuses[data[0] % std::size(kStatuses)];
  reply->header.Set("Content-Type", "application/json");
  // The explicit length keeps NUL bytes in the body. An input of one byte gives an empty body, and
  // the bytes 01 7B 7D give status 201 with the body {}.
  reply->body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  const openapi::ClientResponse response(reply);

  // Every reader gets the same reply, so one input tries its body against all the record types.
  // The success records are named by hand here: one left out makes Read fail as soon as its reader
  // returns that record.
  Read<vm::WcloudWvminstancesGetReader, vm::WcloudWvminstancesGetOK>(response);
  Read<vm::WcloudWvminstancesGetallReader, vm::WcloudWvminstancesGetallOK>(response);
  Read<vm::WcloudWvminstancesDeleteReader, vm::WcloudWvminstancesDeleteOK>(response);
  Read<tenants::WcloudTenantsGetReader, tenants::WcloudTenantsGetOK>(response);
  Read<images::WcloudCloudinstancesImagesGetReader, images::WcloudCloudinstancesImagesGetOK>(response);
  Read<images::WcloudCloudinstancesImagesGetallReader, images::WcloudCloudinstancesImagesGetallOK>(response);
  // Two success records: when the status is not the first one's kCode, the fold goes on to the
  // second. Their order in the list makes no difference.
  Read<images::WcloudCloudinstancesImagesPostReader, images::WcloudCloudinstancesImagesPostOK,
       images::WcloudCloudinstancesImagesPostCreated>(response);
  Read<images::WcloudCloudinstancesImagesDeleteReader, images::WcloudCloudinstancesImagesDeleteOK>(response);
  Read<volumes::WcloudCloudinstancesVolumesGetReader, volumes::WcloudCloudinstancesVolumesGetOK>(response);
  Read<volumes::WcloudCloudinstancesVolumesGetallReader, volumes::WcloudCloudinstancesVolumesGetallOK>(response);
  // The only success record is the Accepted one, so a result under any status but its kCode fails
  // the check.
  Read<volumes::WcloudCloudinstancesVolumesPostReader, volumes::WcloudCloudinstancesVolumesPostAccepted>(response);
  Read<volumes::WcloudCloudinstancesVolumesPutReader, volumes::WcloudCloudinstancesVolumesPutOK>(response);
  Read<volumes::WcloudCloudinstancesVolumesDeleteReader, volumes::WcloudCloudinstancesVolumesDeleteOK>(response);
  Read<volumes::WcloudWvminstancesVolumesPostReader, volumes::WcloudWvminstancesVolumesPostOK>(response);
  Read<volumes::WcloudWvminstancesVolumesDeleteReader, volumes::WcloudWvminstancesVolumesDeleteAccepted>(response);
  Read<networks::WcloudNetworksGetallReader, networks::WcloudNetworksGetallOK>(response);
  Read<networks::WcloudNetworksGetReader, networks::WcloudNetworksGetOK>(response);
  Read<networks::WcloudNetworksPutReader, networks::WcloudNetworksPutOK>(response);
  Read<networks::WcloudNetworksDeleteReader, networks::WcloudNetworksDeleteOK>(response);
  Read<networks::WcloudNetworksPostReader, networks::WcloudNetworksPostOK, networks::WcloudNetworksPostCreated>(
      response);
  Read<keys::WcloudTenantsSshkeysGetReader, keys::WcloudTenantsSshkeysGetOK>(response);
  Read<keys::WcloudTenantsSshkeysGetallReader, keys::WcloudTenantsSshkeysGetallOK>(response);
  Read<keys::WcloudTenantsSshkeysPostReader, keys::WcloudTenantsSshkeysPostOK, keys::WcloudTenantsSshkeysPostCreated>(
      response);
  Read<keys::WcloudTenantsSshkeysPutReader, keys::WcloudTenantsSshkeysPutOK>(response);

  // The broker, service and account operations: a catalogue with its nested
  // schemas, the map of hardware platforms, free-value payloads, several
  // success slots.
  ReadSlots<wi::client::catalog::CatalogGetReader>(response);
  // These calls name no records, since ReadSlots takes them from each reader's Slots.
  ReadSlots<wi::client::service_instances::ServiceInstanceProvisionReader>(response);
  ReadSlots<wi::client::service_instances::ServiceInstanceUpdateReader>(response);
  ReadSlots<wi::client::service_instances::ServiceInstanceDeprovisionReader>(response);
  ReadSlots<wi::client::service_instances::ServiceInstanceLastOperationGetReader>(response);
  ReadSlots<wi::client::service_bindings::ServiceBindingBindingReader>(response);
  ReadSlots<wi::client::service_bindings::ServiceBindingGetReader>(response);
  ReadSlots<wi::client::service_bindings::ServiceBindingUnbindingReader>(response);
  ReadSlots<wi::client::authentication::ServiceBrokerAuthLoginReader>(response);
  ReadSlots<wi::client::authentication::ServiceBrokerAuthInfoTokenReader>(response);
  ReadSlots<wi::client::authentication::ServiceBrokerAuthLogoutReader>(response);
  ReadSlots<wi::client::ostrix_service_instances::OstrixServiceInstanceGetReader>(response);
  ReadSlots<wi::client::hardware_platforms::ServiceBrokerHardwareplatformsGetReader>(response);
  ReadSlots<wi::client::iaas_service_broker::ServiceBrokerVersionReader>(response);
  ReadSlots<wi::client::open_stacks::ServiceBrokerOpenstacksGetReader>(response);
  ReadSlots<wi::client::open_stacks::ServiceBrokerOpenstacksPostReader>(response);
  ReadSlots<wi::client::api_description::ServiceBrokerSwaggerspecReader>(response);
  ReadSlots<wi::client::w_cloud_instances::WcloudCloudinstancesGetReader>(response);
  ReadSlots<wi::client::w_cloud_instances::WcloudCloudinstancesPostReader>(response);
  // The replay program ignores this value; a broken rule shows through the checks, not through the
  // return.
  return 0;
}
