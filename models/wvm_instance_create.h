/*
 * Holds the values asked for in a new server instance, with required ones optional in type so that
 * a missing one can be detected.
 */
#pragma once
// WVMInstanceCreate: request body to create a server instance.

#include <optional>
#include <string>
#include <vector>

#include "models/model_table.h"

namespace wi::models {

struct WVMInstanceCreate {
  std::optional<std::string> ImageID{};
  // An empty name means that no key pair is sent.
  std::string KeyPairName{};
  std::optional<double> Memory{};
  std::optional<std::vector<std::string>> NetworkIds{};
  std::optional<std::string> ProcType{};
  std::optional<double> Processors{};
  std::optional<std::string> ServerName{};
  std::optional<std::string> SysType{};
  std::optional<std::vector<std::string>> VolumeIds{};
};

const ModelTable<WVMInstanceCreate>& ModelTableOf(const WVMInstanceCreate*);

}  // namespace wi::models
