#pragma once
#include <cstdint>
#include <string>

namespace wi::sdk::ostrix::models {

// An organisation's quota; the one record with JSON keys of its own.
struct QuotaFields {
  std::string GUID;                          // "guid", left out when empty
  std::string Name;                          // "name"
  std::int64_t MemoryLimitInMB = 0;          // "memory_limit"
  std::int64_t InstanceMemoryLimitInMB = 0;  // "instance_memory_limit"
  int RoutesLimit = 0;                       // "total_routes"
  int ServicesLimit = 0;                     // "total_services"
  bool NonBasicServicesAllowed = false;      // "non_basic_services_allowed"
  int AppInstanceLimit = 0;                  // "app_instance_limit"
  friend bool operator==(const QuotaFields&, const QuotaFields&) = default;
};

}  // namespace wi::sdk::ostrix::models
