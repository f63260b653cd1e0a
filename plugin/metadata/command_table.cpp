/*
 * Builds the plug-in's command descriptions from constant rows of English text, which double as
 * the ids handed to i18n::T. InitCommandTable turns each group of rows into Command objects,
 * translates their texts and moves them into one vector sorted by name, kept in a single
 * process-wide Tables object. The accessors read from that object; those for a single group copy
 * their entries out of the merged vector on first use and keep them. InitCommandTable has to run
 * before any accessor, and again if the translations change, because texts are translated when the
 * entries are built. Nothing here locks the shared state.
 */
#include "plugin/metadata/command_table.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

#include "plugin/i18n/i18n.h"

namespace wi::plugin::metadata {
namespace {

using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::FlagKind;

// The views refer to string literals, so a row owns nothing. The description is the message id
// itself: rewording it without the same change in the message files leaves the new text without a
// translation.
struct FlagRow {
  FlagKind kind;
  std::string_view name;
  std::string_view description;
};

// One command as written in the source; MakeEntry turns it into an owning Command.
struct CommandRow {
  // Must be unique across all groups: GroupOf finds an entry in the merged table by this name
  // alone, so a second row of the same name would get the first one's entry.
  std::string_view name;
  std::string_view alias;  // empty: none
  // Written without the host's prefix, which MakeEntry puts in front.
  std::string_view usage_line;
  std::string_view argument_help;  // empty: no usage text
  std::string_view description;
  // Refers to an array it does not own. The rows are namespace-scope objects, so that array lives
  // as long as they do; a row returned from a function would be left with a dangling list.
  std::initializer_list<FlagRow> flags;
};

// Shared by the rows that offer JSON output, so they have one text and one message id for it.
constexpr FlagRow kJson{FlagKind::Bool, "json", "Format output in JSON"};

constexpr std::string_view kImageId = "IMAGE_ID: The unique identifier of the image";
constexpr std::string_view kInstanceId = "INSTANCE_ID: The unique identifier of the instance";
constexpr std::string_view kKeyName = "KEY_NAME: The name of the key";
constexpr std::string_view kNetworkId = "NETWORK_ID: The unique ID of the network";
constexpr std::string_view kVolumeId = "VOLUME_ID: The unique ID of the volume";
// Both arguments are explained in one string, which is therefore a single message id and not the
// two above joined at run time.
constexpr std::string_view kVolumeAndInstance =
    "VOLUME_ID: The unique ID of the volume, INSTANCE_ID: The unique ID of the instance";

// The row order is the order imageCommands() returns, while the merged table is sorted by name. A
// row added to this or another group must also be counted in kCommandCount, or the static_assert
// below stops the build.
const CommandRow kImageRows[] = {
    {"images", "imgs", "images [--json]", "", "List all images for this account", {kJson}},
    {"image", "img", "image IMAGE_ID [--json]", kImageId, "View details of an image", {kJson}},
    {"image-create",
     "imgc",
     "image-create IMAGE_ID [--json]",
     kImageId,
     "Create a copy of an image from the image catalog in this account",
     {kJson}},
    {"image-delete", "imgd", "image-delete IMAGE_ID", kImageId, "Delete an image from this account", {}},
    {"image-list-catalog",
     "imglc",
     "image-list-catalog [--json]",
     "",
     "List images available in the regional image catalog",
     {kJson}},
};

// An empty second field means that the command has no short name, as for "keys" and "key".
const CommandRow kKeyRows[] = {
    {"keys", "", "keys [--json]", "", "List all keys", {kJson}},
    {"key", "", "key KEY_NAME [--json]", kKeyName, "View details of a key", {kJson}},
    {"key-create",
     "keyc",
     "key-create KEY_NAME --key KEY [--json]",
     kKeyName,
     "Import an RSA public key",
     {{FlagKind::String, "key", "SSH RSA key string"}, kJson}},
    {"key-delete", "keyd", "key-delete KEY_NAME", kKeyName, "Delete a key", {}},
    {"key-update",
     "keyu",
     "key-update KEY_NAME --new-name NEW_NAME --new-key NEW_KEY [--json]",
     kKeyName,
     "Update the name of a key",
     {{FlagKind::String, "new-name", "SSH RSA key string"},
      {FlagKind::String, "new-key", "SSH RSA key string"},
      kJson}},
};

// Long usage lines are split into adjacent literals, which the language joins without a separator,
// so each piece has to end with its own blank.
const CommandRow kInstanceRows[] = {
    {"instances", "ins", "instances [--json]", "", "List all server instances", {kJson}},
    {"instance", "in", "instance INSTANCE_ID [--json]", kInstanceId, "View details of a server instance", {kJson}},
    {"instance-create",
     "inc",
     "instance-create INSTANCE_NAME --image-id IMAGE_ID --memory MEMORY --network-ids \"NETWORK_ID1 NETWORK_ID2\" "
     "--processors PROCESSORS --processor-type PROC_TYPE [--volume-ids \"VOLUME_ID1 VOLUME_ID2\"] [--key-name NAME] "
     "[--sys-type TYPE] [--json]",
     "INSTANCE_NAME: The name of the instance",
     "Create a server instance",
     {{FlagKind::String, "image-id", "Operating system image ID"},
      {FlagKind::Decimal, "memory", "Amount of memory (in GB) to allocate to the instance"},
      {FlagKind::String, "network-ids", "Space separated list of IDs of the network(s) to associate with the instance"},
      {FlagKind::Decimal, "processors", "Amount of processors to allocate to the instance"},
      {FlagKind::String, "processor-type", "Type of processors: 'shared' or 'dedicated'"},
      {FlagKind::String, "volume-ids", "Space separated list of IDs of the volume(s) to associate with the instance"},
      {FlagKind::String, "key-name", "Name of SSH key"},
      {FlagKind::String, "sys-type", "Name of System Type"},
      kJson}},
    {"instance-delete", "ind", "instance-delete INSTANCE_ID", kInstanceId, "Delete a server instance", {}},
    {"instance-update",
     "inu",
     "instance-update INSTANCE_ID [--memory AMOUNT] [--name NEW_NAME] [--processors NUMBER] [--processor-type TYPE] "
     "[--json]",
     kInstanceId,
     "Update a server instance",
     {{FlagKind::Decimal, "memory", "New amount of memory for the server instance"},
      {FlagKind::String, "name", "New name of the server instance"},
      {FlagKind::Decimal, "processors", "New amount of processors for the server instance"},
      {FlagKind::String, "processor-type", "New processor type for the server instance"},
      kJson}},
    {"instance-start", "in-start", "instance-start INSTANCE_ID", kInstanceId, "Start a server instance", {}},
    {"instance-stop", "in-stop", "instance-stop INSTANCE_ID", kInstanceId, "Stop a server instance", {}},
    {"instance-hard-reboot",
     "in-hare",
     "instance-hard-reboot INSTANCE_ID",
     kInstanceId,
     "Hard Restart the operating system of an instance",
     {}},
    {"instance-soft-reboot",
     "in-sore",
     "instance-soft-reboot INSTANCE_ID",
     kInstanceId,
     "Soft Restart the operating system of an instance",
     {}},
    {"instance-get-console",
     "in-get-console",
     "instance-get-console INSTANCE_ID [--json]",
     kInstanceId,
     "Get the console of an instance",
     {kJson}},
};

const CommandRow kNetworkRows[] = {
    {"networks", "nets", "networks [--json]", "", "List all networks", {kJson}},
    {"network", "net", "network NETWORK_ID [--json]", kNetworkId, "View details of a network", {kJson}},
    {"network-create",
     "netc",
     "network-create NETWORK_NAME --cidr-block CIDR  --ip-range \"startIP-endIP[,startIP-endIP]\" --network-type TYPE "
     "[--dns-servers \"DNS1 DNS2\"] [--gateway GATEWAY] [--json]",
     "NETWORK_NAME: The name of the network",
     "Create a network",
     {{FlagKind::String, "cidr-block", "Network in CIDR notation (192.168.0.0/24)"},
      {FlagKind::String, "dns-servers", "Space separated list of DNS Servers to use for this network"},
      {FlagKind::String, "gateway", "Gateway to use for this network"},
      {FlagKind::String, "ip-range", "IP Addresses range(s) for this network, format: startIP-endIP[,startIP-endIP]"},
      {FlagKind::String, "network-type", "Type of Network [vlan (private), vxlan (public)]"},
      kJson}},
    {"network-delete", "netd", "network-delete NETWORK_ID", kNetworkId, "Delete a network", {}},
    {"network-update",
     "netu",
     "network-update NETWORK_ID [--name NETWORK_NAME] [--starting-ip IP] [--ending-ip IP] [--dns-servers \"DNS1 "
     "DNS2\"] [--gateway GATEWAY] [--json]",
     kNetworkId,
     "Update a network",
     {{FlagKind::String, "name", "New name of the network"},
      {FlagKind::String, "dns-servers", "Space separated list of new DNS Servers to use for this network"},
      {FlagKind::String, "gateway", "New gateway to use for this network"},
      {FlagKind::String, "ip-range",
       "New IP Addresses range(s) for this network, format: startIP-endIP[,startIP-endIP]"},
      kJson}},
};

// The array a row stands in decides its category, not its name: "instance-volumes" is listed under
// "Volumes", although sorting puts it between "instance-update" and "instances" in the merged
// table.
const CommandRow kVolumeRows[] = {
    {"volumes", "vols", "volumes [--json]", "", "List all volumes", {kJson}},
    {"volume", "vol", "volume VOLUME_ID [--json]", kVolumeId, "View details of a volume", {kJson}},
    {"volume-create",
     "volc",
     "volume-create VOLUME_NAME --type TYPE --size SIZE [--shareable] [--json]",
     "VOLUME_NAME: The name of the volume",
     "Create a volume",
     {{FlagKind::String, "type", "Type of the volume (ssd, standard)"},
      {FlagKind::Decimal, "size", "Size of the volume (in GB)"},
      {FlagKind::Bool, "shareable", "Whether volume can be attached to multiple VMs"},
      kJson}},
    {"volume-delete", "vold", "volume-delete VOLUME_ID", kVolumeId, "Delete a volume", {}},
    {"volume-update",
     "volu",
     "volume-update VOLUME_ID [--name NEW_NAME] [--size NEW_SIZE] [--shareable] [--json]",
     kVolumeId,
     "Update a volume",
     {{FlagKind::String, "name", "New name of the volume"},
      {FlagKind::Decimal, "size", "New size of the volume"},
      {FlagKind::Bool, "shareable", "New value for whether volume can be attached to multiple VMs"},
      kJson}},
    {"volume-attach",
     "volat",
     "volume VOLUME_ID --instance INSTANCE_ID [--json]",
     kVolumeAndInstance,
     "Attach a volume to an instance",
     {{FlagKind::String, "instance", "Instance to attach the volume to"}, kJson}},
    {"volume-detach",
     "voldt",
     "volume VOLUME_ID --instance INSTANCE_ID [--json]",
     kVolumeAndInstance,
     "Detach a volume from an instance",
     {{FlagKind::String, "instance", "Instance to detach the volume from"}, kJson}},
    {"instance-volumes",
     "instvols",
     "volume INSTANCE_ID [--json]",
     "INSTANCE_ID: The unique ID of the instance",
     "Get a list of volumes attached to an instance",
     {kJson}},
};

// kCommandCount (command_table.h) counts the rows.
static_assert(std::extent_v<decltype(kImageRows)> + std::extent_v<decltype(kKeyRows)> +
                  std::extent_v<decltype(kInstanceRows)> + std::extent_v<decltype(kNetworkRows)> +
                  std::extent_v<decltype(kVolumeRows)> ==
              kCommandCount);

// The state behind all accessors. InitCommandTable fills it; after that only GroupOf changes it,
// by filling a group that is still unset.
struct Tables {
  // Sorted by name, and the source from which the groups are copied.
  std::vector<Command> merged;
  // The groups, taken from merged at their first use: the program reads only
  // merged, so start-up does not keep a second copy of every command.
  std::optional<std::vector<Command>> images, keys, instances, networks, volumes;
  // Holds translated headings around {{...}} actions that are still to be expanded by whoever
  // renders the help.
  std::string help_template;
  std::string namespace_description;
};

// Never destroyed: the process ends right after the command, and taking the
// commands apart at exit would only cost time.
Tables& tables() {
  // Created on the first call, so it does not depend on the initialization order of other source
  // files. References handed out by the accessors stay usable during exit, since no destructor
  // runs.
  static Tables& instance = *new Tables;
  return instance;
}

// Copies a row into an owning Command. The row for "images" gives the alias "imgs", the usage
// "${COMMAND_NAME} wi images [--json]", an empty UsageText and one flag, with the description and
// the flag's text translated.
Command MakeEntry(const CommandRow& row, std::string_view category, bool translate_usage) {
  Command command;
  command.Name = std::string(row.name);
  // Adding an empty alias would make the help template print a stray ", " after the name.
  if (!row.alias.empty()) command.Aliases.push_back(std::string(row.alias));
  std::string usage = cliprefix();
  usage += row.usage_line;
  // The volume group's usages go through T as a whole; no message file holds
  // such an id, so they come back as built.
  command.Usage = translate_usage ? i18n::T(usage) : std::move(usage);
  // The help text is stored as written, without a call to T. With no help UsageText stays empty,
  // without even the indent, so that emptiness can be tested.
  if (!row.argument_help.empty()) {
    // Must consist of newlines and blanks only: the message id test skips exactly those characters
    // to get back to the id.
    constexpr std::string_view kIndent = "\n\n   ";
    command.UsageText.reserve(kIndent.size() + row.argument_help.size());
    command.UsageText.append(kIndent).append(row.argument_help);
  }
  command.Description = i18n::T(row.description);
  // The category is stored untranslated, as is the flag name below, which users type on the
  // command line.
  command.Category = std::string(category);
  command.Flags.reserve(row.flags.size());
  for (const FlagRow& flag : row.flags) {
    command.Flags.push_back(Flag{flag.kind, std::string(flag.name), {}, i18n::T(flag.description), false});
  }
  return command;
}

// Taking the array by reference lets the compiler deduce N, so the reservation fits the rows
// exactly and no count has to be kept by hand.
template <std::size_t N>
std::vector<Command> MakeGroup(const CommandRow (&rows)[N], std::string_view category, bool translate_usage) {
  std::vector<Command> group;
  group.reserve(N);
  for (const CommandRow& row : rows) group.push_back(MakeEntry(row, category, translate_usage));
  return group;
}

}  // namespace

// The variable stays unexpanded in each usage text built here. The trailing blank separates the
// prefix from the usage line, and the message id test cuts off exactly this string.
std::string cliprefix() { return "${COMMAND_NAME} wi "; }

// May be called again to rebuild everything with the current translations. A reference from an
// earlier call to a group accessor is then invalid; the one from commandTable() still names the
// same vector, but its elements have been replaced.
void InitCommandTable() {
  Tables& t = tables();
  // The flag is true only for the volumes, whose complete usage, prefix included, is passed to T.
  std::vector<Command> groups[] = {
      MakeGroup(kImageRows, "Images", false),       MakeGroup(kKeyRows, "SSH-Keys", false),
      MakeGroup(kInstanceRows, "Instances", false), MakeGroup(kNetworkRows, "Networks", false),
      MakeGroup(kVolumeRows, "Volumes", true),
  };
  t.namespace_description = i18n::T("Plug-in for the Veltrom Cloud Wendric Virtual Server Service.");
  // Only the headings go through T; the template actions stay outside, where a translation cannot
  // damage them. For "images" the first line expands to "images, imgs - " and the description, and
  // the options part is left out when a command has no visible flags.
  t.help_template = i18n::T("NAME:") +
                    "\n{{.Name}}{{with .Aliases}}{{range .}}, {{.}}{{end}}{{end}} - {{.Description}}\n\n" +
                    i18n::T("USAGE:") + "\n{{.Usage}}\n{{with .VisibleFlags}}\n" + i18n::T("OPTIONS:") +
                    "\n{{range .}}   {{.}}\n{{end}}{{end}}\n";
  // The groups merged in their order, sorted by name (stable), moved in.
  std::vector<Command*> order;
  // The pointers lead into the group vectors, which must not grow or shrink until the commands
  // have been moved out below.
  for (std::vector<Command>& group : groups) {
    for (Command& command : group) order.push_back(&command);
  }
  // Sorting pointers avoids moving whole commands about. Since '-' comes before 's' in ASCII,
  // "image-create" precedes "images".
  std::stable_sort(order.begin(), order.end(), [](const Command* a, const Command* b) { return a->Name < b->Name; });
  // Drops the entries of an earlier call, which would otherwise appear twice.
  t.merged.clear();
  t.merged.reserve(order.size());
  // Leaves moved-from commands behind in the groups, which are destroyed on return and must not be
  // read after this.
  for (Command* command : order) t.merged.push_back(std::move(*command));
  // Groups copied before this call hold the old texts; clearing them makes the next access copy
  // from the new table.
  for (auto* group : {&t.images, &t.keys, &t.instances, &t.networks, &t.volumes}) group->reset();
}

// Returns a copy the caller may change freely; commandTable() gives read access without that cost.
std::vector<Command> getCommands() { return tables().merged; }

namespace {

// A group's entries in its rows' order, copied from the merged table.
template <std::size_t N>
const std::vector<Command>& GroupOf(std::optional<std::vector<Command>>& group, const CommandRow (&rows)[N]) {
  // Copies once and then returns the stored group, so repeated calls yield the same vector until
  // InitCommandTable clears it.
  if (!group) {
    // The slot counts as filled from here on, even if nothing is found: a call before
    // InitCommandTable stores an empty group, which lasts until that function runs.
    group.emplace();
    const std::vector<Command>& merged = tables().merged;
    for (const CommandRow& row : rows) {
      // Walking the rows and searching the sorted table for each restores the row order: "images"
      // comes before "image" here, but after it in the merged table.
      auto it = std::find_if(merged.begin(), merged.end(), [&row](const Command& c) { return c.Name == row.name; });
      if (it != merged.end()) group->push_back(*it);
    }
  }
  return *group;
}

}  // namespace

const std::vector<Command>& commandTable() { return tables().merged; }
// Each of these accessors must pair a slot with its own rows, as GroupOf cannot tell when the two
// do not belong together.
const std::vector<Command>& imageCommands() { return GroupOf(tables().images, kImageRows); }
const std::vector<Command>& keyCommands() { return GroupOf(tables().keys, kKeyRows); }
const std::vector<Command>& instanceCommands() { return GroupOf(tables().instances, kInstanceRows); }
const std::vector<Command>& networkCommands() { return GroupOf(tables().networks, kNetworkRows); }
const std::vector<Command>& volumeCommands() { return GroupOf(tables().volumes, kVolumeRows); }
// Empty until InitCommandTable has run, like the namespace description below.
const std::string& commandHelpTemplate() { return tables().help_template; }
const std::string& namespaceDescription() { return tables().namespace_description; }

}  // namespace wi::plugin::metadata
