/*
 * Links a PUT on one named tenant SSH key to its four reply records and to the reader that lists
 * them. The success record carries an SSHKey and the others share models::Error.
 */
#pragma once
// The replies of wcloud.tenants.sshkeys.put, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/ssh_key.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

inline constexpr operation::Description kWcloudTenantsSshkeysPut{
    "wcloud.tenants.sshkeys.put", "PUT", "/wcloud/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}"};

// There is no 404 record here, unlike the get operation, and no 409, unlike the post.
WI_REPLY(WcloudTenantsSshkeysPutOK, kWcloudTenantsSshkeysPut, 200, models::SSHKey)
WI_REPLY(WcloudTenantsSshkeysPutBadRequest, kWcloudTenantsSshkeysPut, 400, models::Error)
WI_REPLY(WcloudTenantsSshkeysPutUnprocessableEntity, kWcloudTenantsSshkeysPut, 422, models::Error)
WI_REPLY(WcloudTenantsSshkeysPutInternalServerError, kWcloudTenantsSshkeysPut, 500, models::Error)

using WcloudTenantsSshkeysPutReader =
    operation::Reader<WcloudTenantsSshkeysPutOK, WcloudTenantsSshkeysPutBadRequest,
                      WcloudTenantsSshkeysPutUnprocessableEntity, WcloudTenantsSshkeysPutInternalServerError>;

}  // namespace wi::client::w_cloud_tenants_ssh_keys
