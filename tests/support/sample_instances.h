#pragma once
// Sample server instances for the demo runner and the benchmark: the list
// reply of one cloud instance and each listed instance's detail reply, made
// from the instance's number so that any count can be served. The instances
// vary in size, processor type, status and fault, as a real account's would.

#include <string>
#include <string_view>

#include "tests/support/test_service.h"

namespace wi::tests::support {

// The id of sample instance number `number` (from 1): "wvm-001", "wvm-002", ...
std::string SampleInstanceID(int number);

// The detail reply body of sample instance `number`.
std::string SampleInstanceJSON(int number);

// The list reply body naming sample instances 1 to count of the cloud instance.
std::string SampleInstanceListJSON(std::string_view cloud_instance, int count);

// The path of the cloud instance's server-instance list.
std::string SampleInstancesPath(std::string_view cloud_instance);

// Routes the list reply and the detail replies of sample instances 1 to count
// under the cloud instance: 1 + count routes.
void RouteSampleInstances(TestService& service, std::string_view cloud_instance, int count);

}  // namespace wi::tests::support
