#pragma once
// The commands of the SSH keys that the service keeps for the user's tenant:
// list, show, create, change and delete. They address the tenant directly;
// no cloud instance is looked up.

#include "models/ssh_key.h"
#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "plugin/utils/command_object.h"

namespace wi::plugin::commands::compute {

class Keys : public utils::CommandObject {
 public:
  explicit Keys(utils::CommandObject base) : utils::CommandObject(std::move(base)) {}

  // keys
  error List(const platform::cli::ParsedCommandLine& command_line);
  // key KEY_NAME
  error Get(const platform::cli::ParsedCommandLine& command_line);
  // key-create KEY_NAME --key KEY
  error Create(const platform::cli::ParsedCommandLine& command_line);
  // key-delete KEY_NAME
  error Delete(const platform::cli::ParsedCommandLine& command_line);
  // key-update KEY_NAME --new-name NEW_NAME --new-key NEW_KEY
  error Set(const platform::cli::ParsedCommandLine& command_line);

 private:
  // One key as a table of one row under the key list's headers.
  void printKey(const models::SSHKey& key);
};

// A command object on the UI and the context with a facade of its own.
Keys NewKeys(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::commands::compute
