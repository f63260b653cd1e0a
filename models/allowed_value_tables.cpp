/*
 * Defines the allowed-value tables of the model fields and hands them out as one list. Each object
 * holds only its literal until its Build or Values is first called. Start-up walks the list and
 * builds each table in turn, stopping at the first failure.
 */
#include "models/allowed_value_tables.h"

namespace wi::models {

// constinit makes the compiler reject a table that would need code to run before main.
constinit AllowedValueTable kDiskTypeValues{R"(["ssd","standard"])"};
constinit AllowedValueTable kSourceValues{R"(["root-project"])"};
constinit AllowedValueTable kStateValues{R"(["in progress","succeeded","failed"])"};
constinit AllowedValueTable kNetworkTypeValues{R"(["vlan","vxlan"])"};
constinit AllowedValueTable kNetworkCreateTypeValues{R"(["vlan","vxlan"])"};
constinit AllowedValueTable kNetworkReferenceTypeValues{R"(["vlan","vxlan"])"};
// The array order shows in failure texts, as in "should be one of [syslog_drain route_forwarding
// volume_mount]".
constinit AllowedValueTable kRequiresValues{R"(["syslog_drain","route_forwarding","volume_mount"])"};
constinit AllowedValueTable kDeviceTypeValues{R"(["shared"])"};
constinit AllowedValueTable kModeValues{R"(["r","rw"])"};
constinit AllowedValueTable kInstanceProcTypeValues{R"(["dedicated","shared"])"};
constinit AllowedValueTable kInstanceSysTypeValues{R"(["K410","K765","unknown"])"};
constinit AllowedValueTable kActionValues{R"(["start","stop","hard-reboot","soft-reboot"])"};
constinit AllowedValueTable kInstanceCreateProcTypeValues{R"(["dedicated","shared"])"};
constinit AllowedValueTable kInstanceCreateSysTypeValues{R"(["K410","K765","any"])"};
constinit AllowedValueTable kInstanceUpdateProcTypeValues{R"(["dedicated","shared"])"};
constinit AllowedValueTable kInstanceUpdateResponseProcTypeValues{R"(["dedicated","shared"])"};

std::span<const AllowedValueTable* const> FieldAllowedValueTables() {
  // Static storage keeps the returned span valid after the call. A table left out here would be
  // built only on first use, so start-up would not notice a bad literal.
  static constexpr const AllowedValueTable* kTables[] = {
      &kDiskTypeValues,
      &kSourceValues,
      &kStateValues,
      &kNetworkTypeValues,
      &kNetworkCreateTypeValues,
      &kNetworkReferenceTypeValues,
      &kRequiresValues,
      &kDeviceTypeValues,
      &kModeValues,
      &kInstanceProcTypeValues,
      &kInstanceSysTypeValues,
      &kActionValues,
      &kInstanceCreateProcTypeValues,
      &kInstanceCreateSysTypeValues,
      &kInstanceUpdateProcTypeValues,
      &kInstanceUpdateResponseProcTypeValues,
  };
  return kTables;
}

}  // namespace wi::models
