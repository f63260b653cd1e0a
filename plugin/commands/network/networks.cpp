/*
 * Runs the network commands against the networks of the user's cloud instance and writes the
 * outcome to the terminal. A command that takes an argument checks it, and its flags, before
 * anything else, so a usage mistake ends it before a request goes out. After that it writes a
 * progress line, builds the request parameters from Context, calls the client and hands the reply
 * to a shared helper that prints the result or the failure. One column table feeds both the list
 * and the detail output, so a column added there appears in both.
 */
#include "plugin/commands/network/networks.h"

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/w_cloud_networks/w_cloud_networks_client.h"
#include "plugin/commands/network/ip_ranges.h"
#include "plugin/commands/network/labels.h"
#include "plugin/i18n/i18n.h"
#include "plugin/utils/arguments.h"
#include "plugin/utils/cell_text.h"
#include "plugin/utils/columns.h"
#include "plugin/utils/create_flow.h"
#include "plugin/utils/failure.h"
#include "plugin/utils/list_flow.h"
#include "plugin/utils/output.h"
#include "plugin/utils/progress.h"
#include "plugin/utils/request.h"
#include "plugin/utils/result_flow.h"
#include "plugin/utils/words.h"

namespace wi::plugin::commands::network {

namespace ops = client::w_cloud_networks;
using i18n::T;
using platform::cli::ParsedCommandLine;
using utils::Entity;

namespace {

constexpr std::string_view kIdRequired = "Network id is required";

using NetworkColumn = utils::Column<models::Network, Labels>;

// The columns of the list; the detail table shows the same rows.
constexpr NetworkColumn kNetworkColumns[] = {
    {&Labels::ID, [](const models::Network& n) { return utils::PAtoA(n.NetworkID); }},
    {&Labels::Name, [](const models::Network& n) { return utils::PAtoA(n.Name); }},
    {&Labels::Type, [](const models::Network& n) { return utils::PAtoA(n.Type); }},
    {&Labels::VLAN, [](const models::Network& n) { return utils::PFtoA(n.VlanID); }},
    {&Labels::CIDRBlock, [](const models::Network& n) { return utils::PAtoA(n.Cidr); }},
    {&Labels::IPRange, [](const models::Network& n) { return IPRangesText(n.IPAddressRanges); }},
    {&Labels::Gateway, [](const models::Network& n) { return n.Gateway; }},
    {&Labels::DNS, [](const models::Network& n) { return utils::FormatList(n.DNSServers); }},
};
constexpr std::span<const NetworkColumn> kColumns(kNetworkColumns);

// Parsed ranges as a body field: absent when the text gave none.
using BodyRanges = std::optional<std::vector<std::optional<models::IPAddressRange>>>;
// A text such as ",," parses without an error to no range, so it ends up as a null list in the
// body and not as an empty one.
BodyRanges AsBodyRanges(std::vector<models::IPAddressRange> ranges) {
  if (ranges.empty()) return std::nullopt;
  return std::vector<std::optional<models::IPAddressRange>>(std::make_move_iterator(ranges.begin()),
                                                            std::make_move_iterator(ranges.end()));
}

// The flags of network-create, read once from the command line.
struct CreateOptions {
  std::string cidr_block;
  // Kept as typed and parsed later, so that missing flags are reported before a malformed range.
  std::string ip_range;
  std::string network_type;
  // Already split into words: a flag of blanks only gives an empty list here.
  std::vector<std::string> dns_servers;
  std::string gateway;

  static CreateOptions Read(const ParsedCommandLine& command_line) {
    return {
        .cidr_block = command_line.String("cidr-block"),
        .ip_range = command_line.String("ip-range"),
        .network_type = command_line.String("network-type"),
        .dns_servers = utils::SplitWords(command_line.String("dns-servers")),
        .gateway = command_line.String("gateway"),
    };
  }

  // Looks for empty text only. An --ip-range of ",," passes, although it later gives no range; DNS
  // servers and gateway may be missing.
  bool HasRequired() const { return !cidr_block.empty() && !ip_range.empty() && !network_type.empty(); }
};

// The flags of network-update, read once from the command line.
struct UpdateOptions {
  std::string name;
  std::vector<std::string> dns_servers;
  std::string gateway;
  std::string ip_range;

  static UpdateOptions Read(const ParsedCommandLine& command_line) {
    return {
        .name = command_line.String("name"),
        .dns_servers = utils::SplitWords(command_line.String("dns-servers")),
        .gateway = command_line.String("gateway"),
        .ip_range = command_line.String("ip-range"),
    };
  }

  // --json and a blank --dns-servers change nothing.
  bool ChangesSomething() const {
    // The DNS list is judged after the split, so " \t " counts as nothing given; the range is
    // judged as typed, so "," counts as a change.
    return !name.empty() || !dns_servers.empty() || !gateway.empty() || !ip_range.empty();
  }
};

}  // namespace

Networks NewNetworks(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Networks(utils::NewCommandObject(ui, context));
}

// The callback that Get, Create and Set hand to their finishing helpers for output other than
// JSON.
void Networks::print(const models::Network& network) {
  utils::PrintDetail(UI, utils::DetailRowsOf(kColumns, network, TableLabels()));
}

// Describes the listing as callbacks and lets Run drive them: one request for the references, then
// one per network for the full record. A network that can't be read costs a warning and not the
// whole list: when n-2 answers 404, n-1 and n-3 are still shown. The callbacks capture this, which
// is sound because Run finishes before the method returns.
error Networks::List(const ParsedCommandLine& command_line) {
  const utils::ListFlow<models::Network> flow{
      .progress_id = "Listing networks under account {{.AccountName}} as user {{.Username}}...",
      .failed_block_id = "Failed to list networks.",
      .unavailable_id = "Unable to fetch details for network {{.NetworkID}}",
      .id_placeholder = "NetworkID",
      .read_ids = [this]() -> Result<std::vector<std::optional<std::string>>> {
        auto params = utils::OnCloudInstance<ops::WcloudNetworksGetallParams>(Context);
        auto reply = Client.WCloudNetworks->WcloudNetworksGetall(std::move(params), utils::Authorization(Context));
        if (!reply) return platform::errors::Fail(reply.error());
        // The ids stay optional, so a reference without one still reaches the flow and gets its
        // warning.
        return utils::ReferenceIds(utils::PayloadOf(*reply).Networks, &models::NetworkReference::NetworkID);
      },
      .read_item = [this](const std::string& id) -> Result<models::Network> {
        auto params = utils::OnCloudInstance<ops::WcloudNetworksGetParams>(Context).WithNetworkID(id);
        auto reply = Client.WCloudNetworks->WcloudNetworksGet(std::move(params), utils::Authorization(Context));
        if (!reply) return platform::errors::Fail(reply.error());
        return utils::PayloadOf(*reply);
      },
      .headers = [] { return utils::HeadersOf(kColumns, TableLabels()); },
      .row = [](const models::Network& network) { return utils::RowOf(kColumns, network); },
  };
  return flow.Run(*this, command_line);
}

error Networks::Get(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, "Network ID is required", UI);
  // The message has already been written to UI, so the error is only passed on; writing it here
  // would show it twice.
  if (!id) return id.error();
  // This one line shows the id without the entity colour.
  utils::SayProgressUnlessJSON(*this, command_line,
                               "Getting Network {{.NetworkID}} under account {{.AccountName}} as user {{.Username}}...",
                               {{"NetworkID", *id}});
  auto params = utils::OnCloudInstance<ops::WcloudNetworksGetParams>(Context).WithNetworkID(*id);
  auto reply = Client.WCloudNetworks->WcloudNetworksGet(std::move(params), utils::Authorization(Context));
  // No failure line is passed here, unlike in Set, so a failed read shows only the error of the
  // service.
  return utils::FinishWithObject(*this, command_line, reply,
                                 [this](const models::Network& network) { print(network); });
}

// The checks run in a fixed order: name, required flags, range syntax. With an empty --cidr-block
// and a malformed --ip-range together, the message is therefore about the required flags.
error Networks::Create(const ParsedCommandLine& command_line) {
  auto name = utils::RequireOneArgument(command_line, "Network name is required.", UI);
  if (!name) return name.error();
  CreateOptions options = CreateOptions::Read(command_line);
  if (!options.HasRequired()) return utils::FailWithError(T("cidr, ip-range, and network-type are required."), UI);
  // Parsed before the progress line, so a malformed range leaves only the failure on the screen.
  auto ranges = ParseIPRanges(options.ip_range);
  if (!ranges) return utils::FailWithError(T(kBadRangeMessage), UI);

  models::NetworkCreate body;
  // Copied and not moved, because the progress line and the closing lines below still need the
  // name. The option fields are moved from, so options must not be read after this block.
  body.Name = *name;
  body.Cidr = std::move(options.cidr_block);
  body.Type = std::move(options.network_type);  // sent as typed; the service judges it
  body.IPAddressRanges = AsBodyRanges(std::move(*ranges));
  body.DNSServers = std::move(options.dns_servers);  // an empty list, never null
  body.Gateway = std::move(options.gateway);         // left out of the body when empty

  utils::SayProgressUnlessJSON(
      *this, command_line, "Creating network {{.NetworkName}} under account {{.AccountName}} as user {{.Username}}...",
      {{"NetworkName", Entity(*name)}});
  auto params = utils::OnCloudInstance<ops::WcloudNetworksPostParams>(Context).WithBody(std::move(body));
  // Both line callbacks hold this string by reference; it outlives them, since Finish runs before
  // the method returns.
  const std::string network_name = *name;
  // The reply decides which line appears: status 201 leads to created_line and 200 to exists_line,
  // each followed by the detail table. With --json neither line is written.
  const utils::CreateFlow<models::Network> flow{
      .exists_line =
          [&network_name](const models::Network&) {
            return T("Network {{.NetworkName}} already exists.", {{"NetworkName", Entity(network_name)}});
          },
      .created_line =
          [&network_name](const models::Network&) {
            return T("Network {{.NetworkName}} created.", {{"NetworkName", Entity(network_name)}});
          },
      .nothing_id = "Network creation failure, no network returned",
      .print = [this](const models::Network& network) { print(network); },
  };
  // The request is sent while the arguments of Finish are evaluated, hence after the progress
  // line.
  return flow.Finish(*this, command_line,
                     Client.WCloudNetworks->WcloudNetworksPost(std::move(params), utils::Authorization(Context)));
}

// The progress line doesn't depend on the flags here, as a deletion has no object to write as
// JSON.
error Networks::Delete(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIdRequired, UI);
  if (!id) return id.error();
  utils::SayProgress(*this, "Deleting network {{.NetworkID}} under account {{.AccountName}} as user {{.Username}}...",
                     {{"NetworkID", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudNetworksDeleteParams>(Context).WithNetworkID(*id);
  auto reply = Client.WCloudNetworks->WcloudNetworksDelete(std::move(params), utils::Authorization(Context));
  // The success line is translated before the reply is judged, but it is shown only when the
  // deletion succeeded, after "OK".
  return utils::FinishWithResult(*this, reply, T("Network ID {{.NetworkID}} is deleted.", {{"NetworkID", *id}}),
                                 "Network deletion failure, unknown error", "Failed to delete network.");
}

// Settles the id, the presence of a change and the range syntax before the progress line and the
// request, so a malformed range beside a good name changes nothing.
error Networks::Set(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIdRequired, UI);
  if (!id) return id.error();
  UpdateOptions options = UpdateOptions::Read(command_line);
  if (!options.ChangesSomething()) return utils::FailWithError(T("Please pass at least one parameter to update."), UI);

  // Only what was given goes into the body; the two lists are null otherwise.
  models::NetworkUpdate body;
  // An empty value counts as not given: --name "" leaves the name out of the body.
  if (!options.name.empty()) body.Name = std::move(options.name);
  if (!options.dns_servers.empty()) body.DNSServers = std::move(options.dns_servers);
  if (!options.gateway.empty()) body.Gateway = std::move(options.gateway);
  // A text of "," enters this branch, yet AsBodyRanges returns null for it, so the body looks as
  // if the flag were absent.
  if (!options.ip_range.empty()) {
    auto ranges = ParseIPRanges(options.ip_range);
    if (!ranges) return utils::FailWithError(T(kBadRangeMessage), UI);
    body.IPAddressRanges = AsBodyRanges(std::move(*ranges));
  }

  utils::SayProgressUnlessJSON(
      *this, command_line, "Updating network {{.NetworkID}} under account {{.AccountName}} as user {{.Username}}...",
      {{"NetworkID", Entity(*id)}});
  auto params =
      utils::OnCloudInstance<ops::WcloudNetworksPutParams>(Context).WithNetworkID(*id).WithBody(std::move(body));
  auto reply = Client.WCloudNetworks->WcloudNetworksPut(std::move(params), utils::Authorization(Context));
  // The last argument adds a failure line on the error output, beside the service's error on the
  // normal output.
  return utils::FinishWithObject(
      *this, command_line, reply, [this](const models::Network& network) { print(network); },
      "Failed to update network.");
}

}  // namespace wi::plugin::commands::network
