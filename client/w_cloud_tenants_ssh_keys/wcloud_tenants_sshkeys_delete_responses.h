/*
 * Ties a DELETE of one named tenant SSH key to a record type for each of its four documented
 * statuses. The records share one description holding the operation id, method and path template,
 * and the reader at the end lists them as its choices.
 */
#pragma once
// The replies of wcloud.tenants.sshkeys.delete, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

inline constexpr operation::Description kWcloudTenantsSshkeysDelete{
    "wcloud.tenants.sshkeys.delete", "DELETE", "/wcloud/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}"};

// The success payload is the free-form Object, not an SSHKey. The statuses include 410 but no 404,
// unlike the get operation.
WI_REPLY(WcloudTenantsSshkeysDeleteOK, kWcloudTenantsSshkeysDelete, 200, models::Object)
WI_REPLY(WcloudTenantsSshkeysDeleteBadRequest, kWcloudTenantsSshkeysDelete, 400, models::Error)
WI_REPLY(WcloudTenantsSshkeysDeleteGone, kWcloudTenantsSshkeysDelete, 410, models::Error)
WI_REPLY(WcloudTenantsSshkeysDeleteInternalServerError, kWcloudTenantsSshkeysDelete, 500, models::Error)

using WcloudTenantsSshkeysDeleteReader =
    operation::Reader<WcloudTenantsSshkeysDeleteOK, WcloudTenantsSshkeysDeleteBadRequest,
                      WcloudTenantsSshkeysDeleteGone, WcloudTenantsSshkeysDeleteInternalServerError>;

}  // namespace wi::client::w_cloud_tenants_ssh_keys
