#pragma once
// The tables of allowed values that model fields take. They are defined
// together so that start-up can build every one of them without building
// the models' own tables, which most commands never read.

#include <span>

#include "models/allowed_value_table.h"

namespace wi::models {

// Each beside the model file whose fields take it.
extern AllowedValueTable kDiskTypeValues;                        // create_data_volume
extern AllowedValueTable kSourceValues;                          // create_image
extern AllowedValueTable kStateValues;                           // last_operation_resource
extern AllowedValueTable kNetworkTypeValues;                     // network
extern AllowedValueTable kNetworkCreateTypeValues;               // network_create
extern AllowedValueTable kNetworkReferenceTypeValues;            // network_reference
extern AllowedValueTable kRequiresValues;                        // service
extern AllowedValueTable kDeviceTypeValues;                      // service_binding_volume_mount
extern AllowedValueTable kModeValues;                            // service_binding_volume_mount
extern AllowedValueTable kInstanceProcTypeValues;                // wvm_instance
extern AllowedValueTable kInstanceSysTypeValues;                 // wvm_instance
extern AllowedValueTable kActionValues;                          // wvm_instance_action
extern AllowedValueTable kInstanceCreateProcTypeValues;          // wvm_instance_create
extern AllowedValueTable kInstanceCreateSysTypeValues;           // wvm_instance_create
extern AllowedValueTable kInstanceUpdateProcTypeValues;          // wvm_instance_update
extern AllowedValueTable kInstanceUpdateResponseProcTypeValues;  // wvm_instance_update_response

// Every table above.
std::span<const AllowedValueTable* const> FieldAllowedValueTables();

}  // namespace wi::models
