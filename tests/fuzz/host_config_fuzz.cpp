// The host CLI's configuration files (its own record and the Cloud Foundry
// record) read from any bytes. For each record:
//  - a file that cannot be loaded gives a clear error, and a later change is
//    refused: the file keeps its bytes;
//  - a file that loads is saved on the next change, and the saved file loads
//    again with the same values;
//  - a saved file keeps the mode the file had;
//  - nothing but the two files is left in the folder.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "sdk/ostrix/configuration/core_config/cf_config_interface.h"
#include "sdk/ostrix/configuration/core_config/read_writer.h"
#include "sdk/ostrix/configuration/core_config/repository.h"
#include "sdk/ostrix/configuration/disk_persistor.h"
#include "sdk/ostrix/configuration/persistor.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace core_config = wi::sdk::ostrix::configuration::core_config;
namespace models = wi::sdk::ostrix::models;

// The harness's folder with the two files.
struct Folder {
  // The folder object holds no data. Its paths are built on each call from the shared temporary
  // folder, so every input in one process works on the same two files.
  static const Folder& Get() {
    static const Folder folder;
    return folder;
  }
  const fs::path& Root() const { return wi_fuzz::TempFolder::Get("wi-fuzz-config").Path(); }
  fs::path HostFile() const { return Root() / "config.json"; }
  // Both records use the file name config.json, so the cf subfolder is what keeps them apart.
  fs::path CFFile() const { return Root() / "cf" / "config.json"; }
};

// The mode the input files get, unlike the mode of a file the record creates.
constexpr fs::perms kInputMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;

// Puts a file into its starting state: missing parent folders are created, old content is cut off,
// and the bytes are written unchanged in binary mode.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the buffer and marks the stream on failure, so the check below also sees
  // a write that fails only at the flush.
  out.close();
  WI_FUZZ_CHECK(out.good(), "the input file can be written");
  // Set on every write because the file may exist from an earlier input. The mode is 0400 + 0200 +
  // 0040 = 0640, which CheckMode later expects exactly.
  fs::permissions(path, kInputMode);
}

// The mask keeps the permission bits, including set-user-ID, set-group-ID and sticky, so a bit
// gained fails the check just as a bit lost does.
void CheckMode(const fs::path& path) {
  WI_FUZZ_CHECK((fs::status(path).permissions() & fs::perms::mask) == kInputMode, "a saved file keeps its mode");
}

// Reads the whole file in one go. For an empty file the insertion sets the fail bit on the string
// stream, yet str() still gives the empty text that is wanted.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// What the host record shows through its getters.
struct HostView {
  std::string APIEndpoint, ConsoleEndpoint, CloudName, CloudType, IAMEndpoint, IAMToken, IAMRefreshToken;
  std::string UserEmail, IAMID, KetrinAccountID, Locale, Trace, ColorEnabled, CLIInfoEndpoint, DalvexEnvID;
  models::Region Region;
  models::Account Account;
  models::ResourceGroup ResourceGroup;
  std::vector<models::PluginRepo> PluginRepos;
  bool SSLDisabled = false, CheckCLIVersionDisabled = false, UsageStatsDisabled = false, Dalvex = false;
  int HTTPTimeout = 0;
  long long UpdateCheckInterval = 0, UpdateRetryCheckInterval = 0, UpdateNotificationInterval = 0;
  // Compares member by member, with repositories compared in order. A value takes part in the
  // round-trip check only if it has a field here and ReadHost fills it; otherwise its loss goes
  // unnoticed.
  bool operator==(const HostView&) const = default;
};

// Copies the values out, so the view stays as it was when the configuration changes later. Callers
// look at the collected errors only after this, which also catches a load failure reported during
// a getter.
HostView ReadHost(core_config::ReadWriter& config) {
  HostView v;
  v.APIEndpoint = config.APIEndpoint();
  v.ConsoleEndpoint = config.ConsoleEndpoint();
  v.CloudName = config.CloudName();
  v.CloudType = config.CloudType();
  v.IAMEndpoint = config.IAMEndpoint();
  v.IAMToken = config.IAMToken();
  v.IAMRefreshToken = config.IAMRefreshToken();
  v.UserEmail = config.UserEmail();  // these three decode the token's claims
  v.IAMID = config.IAMID();
  v.KetrinAccountID = config.KetrinAccountID();
  v.Locale = config.Locale();
  v.Trace = config.Trace();
  v.ColorEnabled = config.ColorEnabled();
  v.CLIInfoEndpoint = config.CLIInfoEndpoint();
  v.DalvexEnvID = config.DalvexEnvID();
  v.Region = config.CurrentRegion();
  v.Account = config.CurrentAccount();
  v.ResourceGroup = config.CurrentResourceGroup();
  v.PluginRepos = config.PluginRepos();
  for (const models::PluginRepo& repo : v.PluginRepos) {
    // Only presence is checked, not which entry comes back, so two repositories with the same name
    // pass.
    WI_FUZZ_CHECK(config.PluginRepo(repo.Name).second, "a listed repository is found by its name");
  }
  v.SSLDisabled = config.IsSSLDisabled();
  v.CheckCLIVersionDisabled = config.CheckCLIVersionDisabled();
  v.UsageStatsDisabled = config.UsageStatsDisabled();
  v.Dalvex = config.HasTargetedDalvex();
  v.HTTPTimeout = config.HTTPTimeout();
  // Intervals are kept as plain tick counts in the getter's own unit; both views use the same
  // getters, so the numbers compare directly.
  v.UpdateCheckInterval = config.UpdateCheckInterval().count();
  v.UpdateRetryCheckInterval = config.UpdateRetryCheckInterval().count();
  v.UpdateNotificationInterval = config.UpdateNotificationInterval().count();
  (void)config.SDKVersion();
  (void)config.IsLoggedIn();
  (void)config.HasTargetedAccount();
  (void)config.HasTargetedRegion();
  (void)config.HasTargetedResourceGroup();
  return v;
}

// What the Cloud Foundry record shows through its getters.
struct CFView {
  std::string APIEndpoint, APIVersion, AuthenticationEndpoint, DopplerEndpoint, LoggregatorEndpoint, UAAEndpoint;
  std::string RoutingAPIEndpoint, SSHOAuthClient, MinCFCLIVersion, MinRecommendedCFCLIVersion, UAAToken;
  std::string UAARefreshToken, UserEmail, UserGUID, Username;
  models::OrganizationFields Organization;
  models::SpaceFields Space;
  bool operator==(const CFView&) const = default;
};

// Works like ReadHost for the other record: values are copied, and getters whose result is dropped
// are called only to run them on odd input.
CFView ReadCF(core_config::CFConfig& config) {
  CFView v;
  v.APIEndpoint = config.APIEndpoint();
  v.APIVersion = config.APIVersion();
  v.AuthenticationEndpoint = config.AuthenticationEndpoint();
  v.DopplerEndpoint = config.DopplerEndpoint();
  v.LoggregatorEndpoint = config.LoggregatorEndpoint();
  v.UAAEndpoint = config.UAAEndpoint();
  v.RoutingAPIEndpoint = config.RoutingAPIEndpoint();
  v.SSHOAuthClient = config.SSHOAuthClient();
  v.MinCFCLIVersion = config.MinCFCLIVersion();
  v.MinRecommendedCFCLIVersion = config.MinRecommendedCFCLIVersion();
  v.UAAToken = config.UAAToken();
  v.UAARefreshToken = config.UAARefreshToken();
  v.UserEmail = config.UserEmail();  // these three decode the token's claims
  v.UserGUID = config.UserGUID();
  v.Username = config.Username();
  v.Organization = config.CurrentOrganization();
  v.Space = config.CurrentSpace();
  (void)config.IsLoggedIn();
  (void)config.HasTargetedOrganization();
  (void)config.HasTargetedSpace();
  return v;
}

// Collects error texts in the order they are reported. The checks rely on the count: not empty
// after the first read means the load failed, and more than one after the change means the refusal
// was reported too.
struct Errors {
  std::vector<std::string> texts;
  // The callback keeps a pointer to this object, so it must stay in place and outlive the
  // configuration. The checks declare it before the configuration, so it is destroyed after it.
  core_config::ErrorCallback Callback() {
    return [this](const wi::error& err) {
      WI_FUZZ_CHECK(err != nullptr, "only failures are reported");
      WI_FUZZ_CHECK(!err->Error().empty(), "a configuration error says why");
      texts.push_back(err->Error());
    };
  }
};

// The record that a check does not look at: an empty object, kept in memory,
// so that its state cannot be taken for the other record's.
class EmptyRecord final : public wi::sdk::ostrix::configuration::Persistor {
 public:
  bool Exists() override { return true; }
  wi::error Load(wi::sdk::ostrix::configuration::DataInterface& data) override { return data.Unmarshal("{}"); }
  // Reports success and writes nothing, so this record adds neither errors nor files to a check.
  wi::error Save(wi::sdk::ostrix::configuration::DataInterface&) override { return nullptr; }
};

// A configuration whose host record is read from the file.
std::shared_ptr<core_config::ReadWriter> OpenHost(const Folder& folder, Errors& errors) {
  // The Cloud Foundry persistor comes first and the host persistor second; OpenCF passes them the
  // other way round.
  return core_config::NewCoreConfigFromPersistor(
      std::make_shared<EmptyRecord>(),
      std::make_shared<wi::sdk::ostrix::configuration::DiskPersistor>(folder.HostFile().string()), errors.Callback());
}

// A configuration whose Cloud Foundry record is read from the file.
std::shared_ptr<core_config::ReadWriter> OpenCF(const Folder& folder, Errors& errors) {
  return core_config::NewCoreConfigFromPersistor(
      std::make_shared<wi::sdk::ostrix::configuration::DiskPersistor>(folder.CFFile().string()),
      std::make_shared<EmptyRecord>(), errors.Callback());
}

void CheckOnlyTheTwoFiles(const Folder& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder.Root())) {
    // The cf folder itself is an expected entry; files inside it are still visited.
    if (entry.is_directory()) continue;
    WI_FUZZ_CHECK(entry.path() == folder.HostFile() || entry.path() == folder.CFFile(),
                  "no file but the two records is left behind");
  }
}

void CheckHost(const Folder& folder, std::string_view bytes) {
  Errors errors;
  auto config = OpenHost(folder, errors);
  const HostView before = ReadHost(*config);
  // Taken before the setter runs, because a refused save adds its own error and would look like a
  // failed load.
  const bool load_failed = !errors.texts.empty();
  config->SetLocale("de_DE");
  if (load_failed) {
    WI_FUZZ_CHECK(ReadBytes(folder.HostFile()) == bytes, "a file that failed to load is never changed");
    // With one load error recorded, the refusal must bring the count to at least two.
    WI_FUZZ_CHECK(errors.texts.size() > 1, "the refused save is reported");
    return;
  }
  WI_FUZZ_CHECK(errors.texts.empty(), "a record that loaded saves without error");
  CheckMode(folder.HostFile());
  Errors reload_errors;
  // A second configuration on the same path takes its values from the saved file, not from the
  // first one's memory.
  auto reloaded = OpenHost(folder, reload_errors);
  HostView after = ReadHost(*reloaded);
  WI_FUZZ_CHECK(reload_errors.texts.empty(), "a saved host file loads again");
  WI_FUZZ_CHECK(after.Locale == "de_DE", "the change was saved");
  // The locale is the one value meant to differ, so the old one is put back and the whole views
  // can be compared. With "fr_FR" before, "de_DE" becomes "fr_FR" again.
  after.Locale = before.Locale;
  WI_FUZZ_CHECK(after == before, "a saved host file keeps every value");
}

void CheckCF(const Folder& folder, std::string_view bytes) {
  Errors errors;
  auto config = OpenCF(folder, errors);
  auto cf = config->CFConfig();
  const CFView before = ReadCF(*cf);
  const bool load_failed = !errors.texts.empty();
  cf->SetSSHOAuthClient("fuzz-client");
  if (load_failed) {
    WI_FUZZ_CHECK(ReadBytes(folder.CFFile()) == bytes, "a file that failed to load is never changed");
    WI_FUZZ_CHECK(errors.texts.size() > 1, "the refused save is reported");
    return;
  }
  WI_FUZZ_CHECK(errors.texts.empty(), "a record that loaded saves without error");
  CheckMode(folder.CFFile());
  Errors reload_errors;
  auto reloaded = OpenCF(folder, reload_errors);
  // The view owns its copies, so nothing refers to the temporary record once this statement ends.
  CFView after = ReadCF(*reloaded->CFConfig());
  WI_FUZZ_CHECK(reload_errors.texts.empty(), "a saved Cloud Foundry file loads again");
  WI_FUZZ_CHECK(after.SSHOAuthClient == "fuzz-client", "the change was saved");
  after.SSHOAuthClient = before.SSHOAuthClient;
  WI_FUZZ_CHECK(after == before, "a saved Cloud Foundry file keeps every value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Folder& folder = Folder::Get();
  // Both files are rewritten for every input, so a save from the previous run cannot influence
  // this one.
  WriteBytes(folder.HostFile(), bytes);
  WriteBytes(folder.CFFile(), bytes);
  CheckHost(folder, bytes);
  CheckCF(folder, bytes);
  // Runs last so that leftovers from either record's save are seen.
  CheckOnlyTheTwoFiles(folder);
  return 0;
}
