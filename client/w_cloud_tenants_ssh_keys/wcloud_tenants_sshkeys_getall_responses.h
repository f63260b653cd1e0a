/*
 * Describes the GET for all SSH keys of a tenant and gives its reader one success record and three
 * error records. The description precedes the records because each refers to it, and the reader
 * comes last because it names all four types.
 */
#pragma once
// The replies of wcloud.tenants.sshkeys.getall, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/ssh_keys.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

// The template ends at the collection, so tenant_id is the one placeholder to fill.
inline constexpr operation::Description kWcloudTenantsSshkeysGetall{"wcloud.tenants.sshkeys.getall", "GET",
                                                                    "/wcloud/v1/tenants/{tenant_id}/sshkeys"};

WI_REPLY(WcloudTenantsSshkeysGetallOK, kWcloudTenantsSshkeysGetall, 200, models::SSHKeys)
WI_REPLY(WcloudTenantsSshkeysGetallBadRequest, kWcloudTenantsSshkeysGetall, 400, models::Error)
WI_REPLY(WcloudTenantsSshkeysGetallNotFound, kWcloudTenantsSshkeysGetall, 404, models::Error)
WI_REPLY(WcloudTenantsSshkeysGetallInternalServerError, kWcloudTenantsSshkeysGetall, 500, models::Error)

using WcloudTenantsSshkeysGetallReader =
    operation::Reader<WcloudTenantsSshkeysGetallOK, WcloudTenantsSshkeysGetallBadRequest,
                      WcloudTenantsSshkeysGetallNotFound, WcloudTenantsSshkeysGetallInternalServerError>;

}  // namespace wi::client::w_cloud_tenants_ssh_keys
