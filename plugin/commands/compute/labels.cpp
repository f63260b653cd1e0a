/*
 * Builds the translated column headings of the compute tables and hands them out by reference, so
 * that a column can pick its heading by a member pointer such as &Labels::Name instead of by its
 * text.
 */
#include "plugin/commands/compute/labels.h"

#include "plugin/i18n/i18n.h"
#include "plugin/utils/translated_once.h"

namespace wi::plugin::commands::compute {
namespace {

Labels Translate() {
  using i18n::T;
  Labels l;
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
  return l;
}

}  // namespace

// Translate is handed over uncalled, leaving it to TranslatedOnce to run it. Callers get a const
// reference and cannot change the texts.
const Labels& TableLabels() { return utils::TranslatedOnce<Labels>(Translate); }

}  // namespace wi::plugin::commands::compute
