#include "plugin/commands/compute/labels.h"

#include <mutex>

#include "plugin/i18n/i18n.h"

namespace wi::plugin::commands::compute {
namespace {

Labels& Current() {
  static Labels labels;
  return labels;
}

std::once_flag& InitOnce() {
  static std::once_flag once;
  return once;
}

void Translate() {
  using i18n::T;
  Labels& l = Current();
  l.ID = T("ID");
  l.Name = T("Name");
  l.CPUCores = T("CPU Cores");
  l.Memory = T("Memory");
  l.ProcessorType = T("Processor Type");
  l.Network = T("Network");
  l.Volume = T("Volume");
  l.Image = T("Image");
  l.Created = T("Created");
  l.Status = T("Status");
  l.Progress = T("Progress");
  l.Fault = T("Fault");
  l.FaultCode = T("Fault Code");
  l.FaultDate = T("Fault Date");
  l.FaultMessage = T("Fault Message");
  l.FaultDetails = T("Fault Details");
  l.ConsoleURL = T("Console URL");
  l.Arch = T("Arch");
  l.ContainerFormat = T("Container Format");
  l.DiskFormat = T("Disk Format");
  l.Hypervisor = T("Hypervisor");
  l.Type = T("Type");
  l.OS = T("OS");
  l.LastUpdated = T("Last Updated");
  l.Description = T("Description");
  l.Key = T("Key");
}

}  // namespace

void InitLabels() {
  std::call_once(InitOnce(), [] {});
  Translate();
}

const Labels& TableLabels() {
  std::call_once(InitOnce(), Translate);
  return Current();
}

}  // namespace wi::plugin::commands::compute
