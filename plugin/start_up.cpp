#include "plugin/start_up.h"

#include <string>

#include "client/wendric_iaas.h"
#include "models/allowed_values.h"
#include "platform/openapi/strfmt/format_registry.h"
#include "platform/os/exit.h"
#include "platform/os/signals.h"
#include "platform/os/standard_descriptors.h"
#include "plugin/i18n/i18n.h"
#include "plugin/metadata/command_table.h"
#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/configuration/core_config/repository.h"
#include "sdk/ostrix/terminal/init.h"

namespace wi::plugin {
namespace {

[[noreturn]] void StopWith(const error& err) { platform::os::PrintAndExit(err->Error(), 2); }

// The host configuration's locale, read through a record of its own whose
// load errors are ignored: the locale then falls back to detection.
std::string HostLocale() {
  auto config = sdk::ostrix::configuration::core_config::NewCoreConfig([](const error&) {});
  return config->Locale();
}

}  // namespace

// Only what every command needs; the table labels are translated by the
// commands that print a table, at their first use.
void InitProcess() {
  // Before anything is opened: no file of the program takes a standard stream's number.
  platform::os::KeepStandardDescriptorsTaken();
  // Failed writes (a closed pipe, a file-size limit) come back as errors.
  platform::os::IgnoreWriteSignals();
  sdk::i18n::InitSDKI18n();
  sdk::ostrix::terminal::Init();
  platform::openapi::strfmt::InitDefault();
  if (error err = models::InitAllowedValues()) StopWith(err);
  (void)client::DefaultClient();  // the process-wide facade, after the client packages
  i18n::SetUp(HostLocale());
  metadata::InitCommandTable();
}

}  // namespace wi::plugin
