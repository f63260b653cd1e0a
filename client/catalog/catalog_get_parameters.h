#pragma once
// The parameters of catalog.get (reads the broker's catalogue of services).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::catalog {

#define WI_CATALOG_GET_PARAMS(X) X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version")
WI_OPERATION_PARAMS(CatalogGetParams, WI_CATALOG_GET_PARAMS)
#undef WI_CATALOG_GET_PARAMS

}  // namespace wi::client::catalog
