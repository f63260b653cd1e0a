/*
 * Builds the table that leads from a command name to the code that runs it. Each row joins a
 * factory and a member function as template arguments, so the stored action carries no state and
 * each run works on a newly made command object. The action passes the method's error back to its
 * caller and turns a lack of memory into an ordinary command failure. CommandBindings fills the
 * table on its first call and hands out the same one from then on.
 */
#include "plugin/command_bindings.h"

#include <new>

#include "plugin/commands/compute/images.h"
#include "plugin/commands/compute/instances.h"
#include "plugin/commands/compute/keys.h"
#include "plugin/commands/network/networks.h"
#include "plugin/commands/storage/volumes.h"
#include "plugin/out_of_memory.h"
#include "plugin/utils/failure.h"

namespace wi::plugin {
namespace {

using platform::cli::ParsedCommandLine;
using sdk::ostrix::terminal::UI;
using sdk::plugin::PluginContext;

// A new command object from Make, then its Method with the parsed command line.
template <auto Make, auto Method>
CommandAction Bind() {
  // The lambda captures nothing, since Make and Method are part of its type; one instance of Bind
  // exists for each distinct pair.
  return [](UI& ui, PluginContext& context, const ParsedCommandLine& line) -> error {
    // Running out of memory (a reply, a table or its output too large for the
    // address space) ends the command through the normal failure flow; what
    // the command held is freed by then, so the failure can be reported.
    try {
      // For "image" this is NewImages(ui, context) followed by Get(line). A row that pairs a
      // factory with a method of an unrelated class does not compile.
      auto command = Make(ui, context);
      return (command.*Method)(line);
    } catch (const std::bad_alloc&) {
      // The ui belongs to the caller, so it is still usable after the command object is gone.
      // Exceptions of other types pass through to the caller.
      return utils::FailWithError(kOutOfMemory, ui);
    }
  };
}

std::map<std::string, CommandAction> MakeBindings() {
  using commands::compute::Images;
  using commands::compute::Instances;
  using commands::compute::Keys;
  // The factory pointers are constexpr because a template argument has to be a constant
  // expression.
  constexpr auto NewImages = &commands::compute::NewImages;
  constexpr auto NewInstances = &commands::compute::NewInstances;
  constexpr auto NewKeys = &commands::compute::NewKeys;
  using commands::storage::Volumes;
  constexpr auto NewVolumes = &commands::storage::NewVolumes;
  using commands::network::Networks;
  constexpr auto NewNetworks = &commands::network::NewNetworks;
  // Names must be unique: the map keeps a single entry for a repeated key and gives no error.
  std::map<std::string, CommandAction> bindings = {
      {"images", Bind<NewImages, &Images::List>()},
      {"image", Bind<NewImages, &Images::Get>()},
      {"image-create", Bind<NewImages, &Images::Create>()},
      {"image-delete", Bind<NewImages, &Images::Delete>()},
      {"image-list-catalog", Bind<NewImages, &Images::ListCatalog>()},
      {"instances", Bind<NewInstances, &Instances::List>()},
      {"instance", Bind<NewInstances, &Instances::Get>()},
      {"instance-create", Bind<NewInstances, &Instances::Create>()},
      {"instance-delete", Bind<NewInstances, &Instances::Delete>()},
      {"instance-update", Bind<NewInstances, &Instances::Set>()},
      {"instance-start", Bind<NewInstances, &Instances::Start>()},
      {"instance-stop", Bind<NewInstances, &Instances::Stop>()},
      {"instance-hard-reboot", Bind<NewInstances, &Instances::HardReboot>()},
      {"instance-soft-reboot", Bind<NewInstances, &Instances::SoftReboot>()},
      {"instance-get-console", Bind<NewInstances, &Instances::GetConsole>()},
      {"volumes", Bind<NewVolumes, &Volumes::List>()},
      {"volume", Bind<NewVolumes, &Volumes::Get>()},
      {"volume-create", Bind<NewVolumes, &Volumes::Create>()},
      {"volume-delete", Bind<NewVolumes, &Volumes::Delete>()},
      {"volume-update", Bind<NewVolumes, &Volumes::Set>()},
      {"volume-attach", Bind<NewVolumes, &Volumes::Attach>()},
      {"volume-detach", Bind<NewVolumes, &Volumes::Detach>()},
      {"instance-volumes", Bind<NewVolumes, &Volumes::InstanceVolumes>()},
      {"networks", Bind<NewNetworks, &Networks::List>()},
      {"network", Bind<NewNetworks, &Networks::Get>()},
      {"network-create", Bind<NewNetworks, &Networks::Create>()},
      {"network-delete", Bind<NewNetworks, &Networks::Delete>()},
      {"network-update", Bind<NewNetworks, &Networks::Set>()},
      {"keys", Bind<NewKeys, &Keys::List>()},
      {"key", Bind<NewKeys, &Keys::Get>()},
      {"key-create", Bind<NewKeys, &Keys::Create>()},
      {"key-delete", Bind<NewKeys, &Keys::Delete>()},
      {"key-update", Bind<NewKeys, &Keys::Set>()},
  };
  return bindings;
}

}  // namespace

const std::map<std::string, CommandAction>& CommandBindings() {
  // A local static is initialized once, even with several threads calling, and the returned
  // reference stays valid until the program ends.
  static const std::map<std::string, CommandAction> bindings = MakeBindings();
  return bindings;
}

}  // namespace wi::plugin
