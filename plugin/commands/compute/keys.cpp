/*
 * Carries out the SSH key commands, each as one request on the user's tenant. A command checks its
 * argument and flags first, then says what it is about to do, sends the request and hands the
 * reply to a shared finishing helper; List does that last part itself. A failed check returns
 * before the progress line, so a command line that fails it never reaches the service. Tables of
 * keys use one set of columns, whether for a list or for a single row.
 */
#include "plugin/commands/compute/keys.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/w_cloud_tenants_ssh_keys/w_cloud_tenants_ssh_keys_client.h"
#include "plugin/commands/compute/labels.h"
#include "plugin/i18n/i18n.h"
#include "plugin/utils/arguments.h"
#include "plugin/utils/cell_text.h"
#include "plugin/utils/columns.h"
#include "plugin/utils/create_flow.h"
#include "plugin/utils/failure.h"
#include "plugin/utils/output.h"
#include "plugin/utils/progress.h"
#include "plugin/utils/request.h"
#include "plugin/utils/result_flow.h"
#include "plugin/utils/write_json.h"

namespace wi::plugin::commands::compute {

namespace ops = client::w_cloud_tenants_ssh_keys;
using i18n::T;
using platform::cli::ParsedCommandLine;
using utils::Entity;

namespace {

// Shared by the commands that take a name, except Delete, whose message also points to the help
// text.
constexpr std::string_view kNameRequired = "Key name is required";

using KeyColumn = utils::Column<models::SSHKey, Labels>;

// The key table; the key text is shown whole, the creation date not at all.
constexpr KeyColumn kKeyColumns[] = {
    {&Labels::Name, [](const models::SSHKey& k) { return utils::PAtoA(k.Name); }},
    {&Labels::Key, [](const models::SSHKey& k) { return utils::PAtoA(k.SSHKey); }},
};
// HeadersOf and RowOf are both given this span, so a column added to the array gets its heading
// and its cell together.
constexpr std::span<const KeyColumn> kColumns(kKeyColumns);

// The flags of key-update, read once from the command line.
struct UpdateOptions {
  // Empty stands both for a flag left out and for one given as an empty string; Set refuses the
  // two alike.
  std::string new_name;
  std::string new_key;

  static UpdateOptions Read(const ParsedCommandLine& command_line) {
    return {.new_name = command_line.String("new-name"), .new_key = command_line.String("new-key")};
  }
};

}  // namespace

Keys NewKeys(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Keys(utils::NewCommandObject(ui, context));
}

// PrintTable takes a list of rows, hence the extra braces around the one row. Get, Create and Set
// call this from the callbacks they hand on.
void Keys::printKey(const models::SSHKey& key) {
  utils::PrintTable(UI, utils::HeadersOf(kColumns, TableLabels()), {utils::RowOf(kColumns, key)});
}

error Keys::List(const ParsedCommandLine& command_line) {
  // One request: the list reply holds the whole keys.
  utils::SayProgressUnlessJSON(*this, command_line,
                               "Listing keys under account {{.AccountName}} as user {{.Username}}...");
  auto reply = Client.WCloudTenantsSSHKeys->WcloudTenantsSshkeysGetall(
      utils::OnTenant<ops::WcloudTenantsSshkeysGetallParams>(Context), utils::Authorization(Context));
  // The payload may be taken only after this check, since a failed reply holds an error instead.
  if (!reply) return utils::FailRequest(reply.error(), UI, "Failed to list SSH keys.");
  const models::SSHKeys keys = utils::TakePayloadOf(*reply);
  if (utils::WantsJSON(command_line)) {
    // The reply's list as received: null entries stay null, a missing list is null.
    utils::WriteJSON(keys.SSHKeys, UI);
    return nullptr;
  }
  std::vector<std::vector<std::string>> rows;
  // A missing list adds no rows, so the table below is just its headings, the same as for an empty
  // list.
  if (keys.SSHKeys) {
    for (const std::optional<models::SSHKey>& key : *keys.SSHKeys) {
      // A null entry becomes a blank key and still takes up a row, shown as a dash in both
      // columns.
      rows.push_back(utils::RowOf(kColumns, key.value_or(models::SSHKey{})));
    }
  }
  utils::PrintTable(UI, utils::HeadersOf(kColumns, TableLabels()), rows);
  return nullptr;
}

error Keys::Get(const ParsedCommandLine& command_line) {
  // No argument and more than one fail alike. The helper has already told the user, so only the
  // error is passed up.
  auto name = utils::RequireOneArgument(command_line, kNameRequired, UI);
  if (!name) return name.error();
  utils::SayProgressUnlessJSON(*this, command_line,
                               "Getting key {{.Name}} under account {{.AccountName}} as user {{.Username}}...",
                               {{"Name", Entity(*name)}});
  auto params = utils::OnTenant<ops::WcloudTenantsSshkeysGetParams>(Context).WithSshkeyName(*name);
  auto reply = Client.WCloudTenantsSSHKeys->WcloudTenantsSshkeysGet(std::move(params), utils::Authorization(Context));
  // The callback is for table output; with --json the key is written as JSON and printKey is not
  // called.
  return utils::FinishWithObject(
      *this, command_line, reply, [this](const models::SSHKey& key) { printKey(key); }, "Failed to get SSH key.");
}

error Keys::Create(const ParsedCommandLine& command_line) {
  auto name = utils::RequireOneArgument(command_line, kNameRequired, UI);
  if (!name) return name.error();
  const std::string key_text = command_line.String("key");
  if (key_text.empty()) return utils::FailWithError(T("Key is required."), UI);
  utils::SayProgressUnlessJSON(*this, command_line,
                               "Creating key {{.Name}} under account {{.AccountName}} as user {{.Username}}...",
                               {{"Name", Entity(*name)}});
  // The key text goes as the user gave it; the body has no creation date.
  auto params = utils::OnTenant<ops::WcloudTenantsSshkeysPostParams>(Context).WithBody(
      models::SSHKey{.Name = *name, .SSHKey = key_text});
  // The two line callbacks hold this string by reference. It is declared before flow, and flow
  // finishes inside this method, so the reference stays valid.
  const std::string key_name = *name;
  // The reply's status picks the line: 200 means the key was there already, 201 that it was made.
  // Both count as success and print the key.
  const utils::CreateFlow<models::SSHKey> flow{
      .failed_block_id = "Failed to create SSH key.",
      .exists_line =
          [&key_name](const models::SSHKey&) {
            return T("Key {{.Name}} already exists.", {{"Name", Entity(key_name)}});
          },
      .created_line =
          [&key_name](const models::SSHKey&) {
            return T("Key {{.Name}} created.", {{"Name", Entity(key_name)}});
          },
      .nothing_id = "Key creation failure, no key returned",
      .print = [this](const models::SSHKey& key) { printKey(key); },
  };
  return flow.Finish(
      *this, command_line,
      Client.WCloudTenantsSSHKeys->WcloudTenantsSshkeysPost(std::move(params), utils::Authorization(Context)));
}

error Keys::Delete(const ParsedCommandLine& command_line) {
  auto name = utils::RequireOneArgument(command_line, "Key name is required. See the help text for details.", UI);
  if (!name) return name.error();
  // The command has no --json: the progress line is printed always.
  utils::SayProgress(*this, "Deleting key {{.Name}} under account {{.AccountName}} as user {{.Username}}...",
                     {{"Name", Entity(*name)}});
  auto params = utils::OnTenant<ops::WcloudTenantsSshkeysDeleteParams>(Context).WithSshkeyName(*name);
  auto reply =
      Client.WCloudTenantsSSHKeys->WcloudTenantsSshkeysDelete(std::move(params), utils::Authorization(Context));
  // The name is put in plain here, without Entity, so it stays uncoloured while the progress line
  // colours it.
  return utils::FinishWithResult(*this, reply, T("Key {{.Name}} is deleted.", {{"Name", *name}}),
                                 "Key deletion failure, unknown error");
}

error Keys::Set(const ParsedCommandLine& command_line) {
  auto name = utils::RequireOneArgument(command_line, kNameRequired, UI);
  if (!name) return name.error();
  // A rename and a new key text in one request: both are required, the name checked first.
  UpdateOptions options = UpdateOptions::Read(command_line);
  if (options.new_name.empty()) return utils::FailWithError(T("New key name is required"), UI);
  if (options.new_key.empty()) return utils::FailWithError(T("New key value is required"), UI);
  utils::SayProgressUnlessJSON(*this, command_line,
                               "Updating key {{.Name}} under account {{.AccountName}} as user {{.Username}}...",
                               {{"Name", Entity(*name)}});
  const std::string present_name = *name;
  // Copied before the move below, which may leave options.new_name empty; the result line still
  // needs the text.
  const std::string new_name = options.new_name;
  // The present name goes in the path to find the key, the new name and text in the body.
  auto params = utils::OnTenant<ops::WcloudTenantsSshkeysPutParams>(Context).WithSshkeyName(*name).WithBody(
      models::SSHKey{.Name = std::move(options.new_name), .SSHKey = std::move(options.new_key)});
  auto reply = Client.WCloudTenantsSSHKeys->WcloudTenantsSshkeysPut(std::move(params), utils::Authorization(Context));
  return utils::FinishWithObject(*this, command_line, reply, [&](const models::SSHKey& key) {
    UI.Say(T("Key {{.Name}} updated as {{.NewKeyName}}.",
             {{"Name", Entity(present_name)}, {"NewKeyName", Entity(new_name)}}));
    printKey(key);
  });
}

}  // namespace wi::plugin::commands::compute
