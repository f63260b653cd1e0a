/*
 * Holds a server instance's reported state. Optional members can tell a missing value from a zero
 * or empty one; the plain members cannot.
 */
#pragma once
// WVMInstance: one server instance as the service reports it.

#include <optional>
#include <string>
#include <vector>

#include "models/date_time_value.h"
#include "models/model_table.h"
#include "models/wvm_instance_address.h"
#include "models/wvm_instance_fault.h"

namespace wi::models {

struct WVMInstance {
  // The elements are optional too, so a null in the array keeps its place.
  std::optional<std::vector<std::optional<WVMInstanceAddress>>> Addresses{};
  DateTimeValue CreationDate{};
  std::optional<double> DiskSize{};
  std::optional<WVMInstanceFault> Fault{};
  std::optional<std::string> ImageID{};
  std::optional<double> Memory{};
  std::optional<std::vector<std::string>> NetworkIds{};
  std::optional<std::string> ProcType{};
  std::optional<double> Processors{};
  // Reads as 0 when the reply has no progress.
  double Progress{};
  std::optional<std::string> WvmInstanceID{};
  std::optional<std::string> ServerName{};
  std::optional<std::string> Status{};
  std::optional<std::string> SysType{};
  DateTimeValue UpdatedDate{};
  std::optional<std::vector<std::string>> VolumeIds{};
};

const ModelTable<WVMInstance>& ModelTableOf(const WVMInstance*);

}  // namespace wi::models
