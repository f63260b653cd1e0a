#pragma once
// The replies of catalog.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/catalog.h"

namespace wi::client::catalog {

inline constexpr operation::Description kCatalogGet{"catalog.get", "GET", "/v2/catalog"};

WI_REPLY(CatalogGetOK, kCatalogGet, 200, models::Catalog)

using CatalogGetReader = operation::Reader<CatalogGetOK>;

}  // namespace wi::client::catalog
