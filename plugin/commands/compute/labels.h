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

// Translates the labels through T, after the translations are set up; a
// later call translates them again.
void InitLabels();

// The translated labels; translated on first use when InitLabels has not run
// (the start-up leaves them to the commands that print a table).
const Labels& TableLabels();

}  // namespace wi::plugin::commands::compute
