#pragma once
// The table labels of the compute commands, translated in the chosen locale
// at their first use.

#include <string>

namespace wi::plugin::commands::compute {

struct Labels {
  std::string ID, Name, CPUCores, Memory, ProcessorType, Network, Volume, Image, Created, Status, Progress;
  std::string Fault, FaultCode, FaultDate, FaultMessage, FaultDetails, ConsoleURL;
  std::string Arch, ContainerFormat, DiskFormat, Hypervisor, Type, OS, LastUpdated, Description;
  std::string Key;
};

// The labels translated through T in the chosen locale, at their first use.
const Labels& TableLabels();

}  // namespace wi::plugin::commands::compute
