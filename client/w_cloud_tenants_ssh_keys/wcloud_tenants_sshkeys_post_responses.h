/*
 * Gives a POST of a tenant SSH key two success records and four error records, all tied to one
 * description and listed in one reader. The 200 and 201 replies both carry an SSHKey but stay
 * separate types, so the type itself tells them apart.
 */
#pragma once
// The replies of wcloud.tenants.sshkeys.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/ssh_key.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

// The path template is the same as for the list operation; the method and the operation id set the
// two apart.
inline constexpr operation::Description kWcloudTenantsSshkeysPost{"wcloud.tenants.sshkeys.post", "POST",
                                                                  "/wcloud/v1/tenants/{tenant_id}/sshkeys"};

WI_REPLY(WcloudTenantsSshkeysPostOK, kWcloudTenantsSshkeysPost, 200, models::SSHKey)
WI_REPLY(WcloudTenantsSshkeysPostCreated, kWcloudTenantsSshkeysPost, 201, models::SSHKey)
WI_REPLY(WcloudTenantsSshkeysPostBadRequest, kWcloudTenantsSshkeysPost, 400, models::Error)
WI_REPLY(WcloudTenantsSshkeysPostConflict, kWcloudTenantsSshkeysPost, 409, models::Error)
WI_REPLY(WcloudTenantsSshkeysPostUnprocessableEntity, kWcloudTenantsSshkeysPost, 422, models::Error)
WI_REPLY(WcloudTenantsSshkeysPostInternalServerError, kWcloudTenantsSshkeysPost, 500, models::Error)

using WcloudTenantsSshkeysPostReader =
    operation::Reader<WcloudTenantsSshkeysPostOK, WcloudTenantsSshkeysPostCreated, WcloudTenantsSshkeysPostBadRequest,
                      WcloudTenantsSshkeysPostConflict, WcloudTenantsSshkeysPostUnprocessableEntity,
                      WcloudTenantsSshkeysPostInternalServerError>;

}  // namespace wi::client::w_cloud_tenants_ssh_keys
