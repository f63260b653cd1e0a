/*
 * Binds a GET of one named tenant SSH key to its typed replies: each record pairs the shared
 * description with a status and a payload model, and the reader collects the four records as its
 * choices.
 */
#pragma once
// The replies of wcloud.tenants.sshkeys.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/ssh_key.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

inline constexpr operation::Description kWcloudTenantsSshkeysGet{
    "wcloud.tenants.sshkeys.get", "GET", "/wcloud/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}"};

// Only the 200 record carries an SSHKey; 400, 404 and 500 carry models::Error.
WI_REPLY(WcloudTenantsSshkeysGetOK, kWcloudTenantsSshkeysGet, 200, models::SSHKey)
WI_REPLY(WcloudTenantsSshkeysGetBadRequest, kWcloudTenantsSshkeysGet, 400, models::Error)
WI_REPLY(WcloudTenantsSshkeysGetNotFound, kWcloudTenantsSshkeysGet, 404, models::Error)
WI_REPLY(WcloudTenantsSshkeysGetInternalServerError, kWcloudTenantsSshkeysGet, 500, models::Error)

using WcloudTenantsSshkeysGetReader =
    operation::Reader<WcloudTenantsSshkeysGetOK, WcloudTenantsSshkeysGetBadRequest, WcloudTenantsSshkeysGetNotFound,
                      WcloudTenantsSshkeysGetInternalServerError>;

}  // namespace wi::client::w_cloud_tenants_ssh_keys
