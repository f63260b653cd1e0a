/*
 * Carries out the commands on server instances, from the first argument check to the printed
 * result. Most methods take the same path: require exactly one argument, say what is about to
 * happen, build request parameters from the shared Context, call the client, and hand the unopened
 * reply to a finisher in utils that prints a failure or the result. List and Create fill a flow
 * object with callbacks instead, and the flow decides when each one runs. The checks come before
 * the parameters are built, so a bad command line costs no network traffic. Labels and column
 * tables are shared, which keeps the list, the detail table and the create output in step.
 */
#include "plugin/commands/compute/instances.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/w_cloud_w_vm_instances/w_cloud_w_vm_instances_client.h"
#include "plugin/commands/compute/labels.h"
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

namespace wi::plugin::commands::compute {

namespace ops = client::w_cloud_w_vm_instances;
using i18n::T;
using platform::cli::ParsedCommandLine;
using utils::Entity;

namespace {

// Has no final period, while Set passes its own text with one. The tests pin both spellings, so
// the two texts can't be merged.
constexpr std::string_view kIDRequired = "Instance ID is required";

// Gives the Created cell, the fault date and the "already exists" line one form, such as
// 2024-03-01T12:30:05.123Z. A date absent from the reply comes out as 0001-01-01T00:00:00.000Z,
// not as a dash.
std::string DateText(const models::DateTimeValue& date) { return date.String(); }

using InstanceColumn = utils::Column<models::WVMInstance, Labels>;

// The list's columns; the detail table shows all but the last, and the fault
// as rows of its own.
constexpr InstanceColumn kInstanceColumns[] = {
    {&Labels::ID, [](const models::WVMInstance& i) { return utils::PAtoA(i.WvmInstanceID); }},
    {&Labels::Name, [](const models::WVMInstance& i) { return utils::PAtoA(i.ServerName); }},
    {&Labels::CPUCores, [](const models::WVMInstance& i) { return utils::PFtoA(i.Processors); }},
    {&Labels::Memory, [](const models::WVMInstance& i) { return utils::PFtoA(i.Memory); }},
    {&Labels::ProcessorType, [](const models::WVMInstance& i) { return utils::PAtoA(i.ProcType); }},
    {&Labels::Network, [](const models::WVMInstance& i) { return utils::FormatList(i.NetworkIds); }},
    {&Labels::Volume, [](const models::WVMInstance& i) { return utils::FormatList(i.VolumeIds); }},
    {&Labels::Image, [](const models::WVMInstance& i) { return utils::PAtoA(i.ImageID); }},
    {&Labels::Created, [](const models::WVMInstance& i) { return DateText(i.CreationDate); }},
    {&Labels::Status, [](const models::WVMInstance& i) { return utils::PAtoA(i.Status); }},
    {&Labels::Progress, [](const models::WVMInstance& i) { return utils::FtoA(i.Progress); }},
    {&Labels::Fault,
     [](const models::WVMInstance& i) { return i.Fault ? utils::FtoA(i.Fault->Code) : std::string("-"); }},
};
// Headers and rows of the list are both made from this span, so a cell can't drift away from its
// header when a column is added or moved.
constexpr std::span<const InstanceColumn> kListColumns(kInstanceColumns);
// Drops the last column by position, not by name: 12 columns in the list, 11 here. Fault must
// therefore stay last in the array, and a new column belongs before it, or the detail table loses
// the wrong row.
constexpr std::span<const InstanceColumn> kDetailColumns = kListColumns.first(kListColumns.size() - 1);

// The flags of instance-create, read once from the command line.
struct CreateOptions {
  std::string image_id;
  // Zero means not given, here and for processors, so an explicit --memory 0 is refused just like
  // a missing flag.
  double memory = 0;
  std::vector<std::string> network_ids;
  double processors = 0;
  std::string processor_type;
  std::vector<std::string> volume_ids;
  std::string key_name;
  std::string sys_type;

  // Only collects values and never fails; judging them is left to HasRequired. The id flags hold
  // several words in one string, so "n-1  n-2" becomes two ids and a string of blanks becomes an
  // empty list. Designated initialisers must keep the order in which the fields are declared.
  static CreateOptions Read(const ParsedCommandLine& command_line) {
    return {
        .image_id = command_line.String("image-id"),
        .memory = command_line.Decimal("memory"),
        .network_ids = utils::SplitWords(command_line.String("network-ids")),
        .processors = command_line.Decimal("processors"),
        .processor_type = command_line.String("processor-type"),
        .volume_ids = utils::SplitWords(command_line.String("volume-ids")),
        .key_name = command_line.String("key-name"),
        .sys_type = command_line.String("sys-type"),
    };
  }

  // Volume ids, key name and system type are optional and so not looked at here. The numbers are
  // compared with zero only, which lets a memory of -3 through to the service.
  bool HasRequired() const {
    return !image_id.empty() && memory != 0 && !network_ids.empty() && processors != 0 && !processor_type.empty();
  }
};

}  // namespace

Instances NewInstances(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Instances(utils::NewCommandObject(ui, context));
}

// Used by Get and by both outcomes of Create. The fault rows are added after the column rows and
// only when the reply carries a fault, since the pointer-like Fault may be read only after that
// test.
void Instances::printInstance(const models::WVMInstance& instance) {
  const Labels& l = TableLabels();
  std::vector<utils::DetailRow> rows = utils::DetailRowsOf(kDetailColumns, instance, l);
  if (instance.Fault) {
    rows.emplace_back(l.FaultCode, utils::FtoA(instance.Fault->Code));
    rows.emplace_back(l.FaultDate, DateText(instance.Fault->Created));
    rows.emplace_back(l.FaultMessage, instance.Fault->Message);
    rows.emplace_back(l.FaultDetails, instance.Fault->Details);
  }
  utils::PrintDetail(UI, rows);
}

// A failed read of one instance doesn't fail the command: its id is named in a warning, the others
// are still shown, and the result is no error.
error Instances::List(const ParsedCommandLine& command_line) {
  // The callbacks capture this and the flow is a local run before List returns, so nothing
  // outlives the command object. The id_placeholder text must match the name used inside
  // unavailable_id, or the warning can't name the instance.
  const utils::ListFlow<models::WVMInstance> flow{
      .progress_id = "Listing instances under account {{.AccountName}} as user {{.Username}}...",
      .unavailable_id = "Unable to fetch details for instance {{.InstanceID}}",
      .id_placeholder = "InstanceID",
      .read_ids = [this]() -> Result<std::vector<std::optional<std::string>>> {
        auto params = utils::OnCloudInstance<ops::WcloudWvminstancesGetallParams>(Context);
        auto reply =
            Client.WCloudWVMInstances->WcloudWvminstancesGetall(std::move(params), utils::Authorization(Context));
        if (!reply) return platform::errors::Fail(reply.error());
        // Entries without an id stay in the result as empty optionals instead of being dropped.
        // The flow then warns about each with "-" and requests nothing for it.
        return utils::ReferenceIds(utils::PayloadOf(*reply).WvmInstances, &models::WVMInstanceReference::WvmInstanceID);
      },
      .read_item = [this](const std::string& id) -> Result<models::WVMInstance> {
        // Parameters are built anew for each id rather than reused. With the tenant read that goes
        // before every request, a list of three instances costs eight requests: two for the list
        // and two for each instance.
        auto params = utils::OnCloudInstance<ops::WcloudWvminstancesGetParams>(Context).WithWvmInstanceID(id);
        auto reply = Client.WCloudWVMInstances->WcloudWvminstancesGet(std::move(params), utils::Authorization(Context));
        if (!reply) return platform::errors::Fail(reply.error());
        return utils::PayloadOf(*reply);
      },
      .headers = [] { return utils::HeadersOf(kListColumns, TableLabels()); },
      .row = [](const models::WVMInstance& instance) { return utils::RowOf(kListColumns, instance); },
  };
  return flow.Run(*this, command_line);
}

error Instances::Get(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  // Stays silent under --json so that the output holds the JSON text alone. It comes before the
  // parameters are built, so the user sees it even when the tenant read or the request then fails.
  utils::SayProgressUnlessJSON(
      *this, command_line, "Getting instance {{.InstanceID}} under account {{.AccountName}} as user {{.Username}}...",
      {{"InstanceID", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudWvminstancesGetParams>(Context).WithWvmInstanceID(*id);
  auto reply = Client.WCloudWVMInstances->WcloudWvminstancesGet(std::move(params), utils::Authorization(Context));
  // The reply is passed on without a check: the finisher reports a failed one, and calls the
  // lambda only when a table is wanted.
  return utils::FinishWithObject(*this, command_line, reply,
                                 [this](const models::WVMInstance& instance) { printInstance(instance); });
}

error Instances::Create(const ParsedCommandLine& command_line) {
  auto name = utils::RequireOneArgument(command_line, "Instance name is required.", UI);
  if (!name) return name.error();
  CreateOptions options = CreateOptions::Read(command_line);
  // Must come before the moves below, which empty the very fields it tests.
  if (!options.HasRequired()) {
    return utils::FailWithError(T("image-id, memory, network-id, processors, and processor-type are required."), UI);
  }
  models::WVMInstanceCreate body;
  // Copied, not moved, because the name is needed again for the progress line and the result
  // lines.
  body.ServerName = *name;
  body.ImageID = std::move(options.image_id);
  body.Memory = options.memory;
  body.NetworkIds = std::move(options.network_ids);
  body.Processors = options.processors;
  body.ProcType = std::move(options.processor_type);
  body.VolumeIds = std::move(options.volume_ids);
  body.KeyPairName = std::move(options.key_name);  // left out of the body when empty
  // The emptiness test is done before the move in the other branch, so the choice is sound.
  // Without the flag the service is sent "any".
  body.SysType = options.sys_type.empty() ? std::string("any") : std::move(options.sys_type);

  utils::SayProgressUnlessJSON(
      *this, command_line,
      "Creating instance {{.InstanceName}} under account {{.AccountName}} as user {{.Username}}...",
      {{"InstanceName", Entity(*name)}});
  // The body is moved into the parameters and must not be read after this line.
  auto params = utils::OnCloudInstance<ops::WcloudWvminstancesPostParams>(Context).WithBody(std::move(body));
  // Both line callbacks hold a reference to this string, so it has to live until Finish returns.
  const std::string instance_name = *name;
  // The status of the reply picks the line: 200 means the instance was there before, 201 that it
  // was made now. Either way the detail table follows, and under --json the model alone is
  // written.
  const utils::CreateFlow<models::WVMInstance> flow{
      .exists_line =
          [&instance_name](const models::WVMInstance& instance) {
            return T(
                "Instance {{.InstanceName}} already exists, created on {{.CreationDate}}.",
                {{"InstanceName", Entity(instance_name)}, {"CreationDate", Entity(DateText(instance.CreationDate))}});
          },
      .created_line =
          [&instance_name](const models::WVMInstance&) {
            return T("Instance {{.InstanceName}} created.", {{"InstanceName", Entity(instance_name)}});
          },
      .nothing_id = "Instance creation failure, no instance returned",
      .print = [this](const models::WVMInstance& instance) { printInstance(instance); },
  };
  return flow.Finish(
      *this, command_line,
      Client.WCloudWVMInstances->WcloudWvminstancesPost(std::move(params), utils::Authorization(Context)));
}

error Instances::Delete(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  // Said whether or not --json is given, because this command has no JSON form of its result.
  utils::SayProgress(*this, "Deleting instance {{.InstanceID}} under account {{.AccountName}} as user {{.Username}}...",
                     {{"InstanceID", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudWvminstancesDeleteParams>(Context).WithWvmInstanceID(*id);
  auto reply = Client.WCloudWVMInstances->WcloudWvminstancesDelete(std::move(params), utils::Authorization(Context));
  // The success text is built before the outcome is known and is used only if the reply is good.
  // The id goes in without Entity and so stays uncoloured, which the tests pin.
  return utils::FinishWithResult(*this, reply, T("Instance {{.InstanceID}} is deleted.", {{"InstanceID", *id}}),
                                 "Instance deletion failure, unknown error");
}

error Instances::Set(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, "Instance ID is required.", UI);
  if (!id) return id.error();
  // Unset flags read as zero or empty, and those values are also what the body leaves out. With
  // --name web-2 alone, the request body is just the server name.
  models::WVMInstanceUpdate body;
  body.Memory = command_line.Decimal("memory");
  body.ServerName = command_line.String("name");
  body.Processors = command_line.Decimal("processors");
  body.ProcType = command_line.String("processor-type");
  // Zero and empty values are left out of the body.
  if (body.Memory == 0 && body.ServerName.empty() && body.Processors == 0 && body.ProcType.empty()) {
    return utils::FailWithError(T("Please pass at least one parameter to update."), UI);
  }
  utils::SayProgressUnlessJSON(
      *this, command_line, "Updating instance {{.InstanceID}} under account {{.AccountName}} as user {{.Username}}...",
      {{"InstanceID", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudWvminstancesPutParams>(Context).WithWvmInstanceID(*id).WithBody(
      std::move(body));
  auto reply = Client.WCloudWVMInstances->WcloudWvminstancesPut(std::move(params), utils::Authorization(Context));
  // The update reply is a type of its own with fewer fields, so printInstance can't show it.
  // Values are printed directly here: a memory missing from the reply shows as 0 and a missing
  // processor type as an empty cell, not as dashes. The Status row holds the status address, such
  // as /status/7, not a state like ACTIVE.
  return utils::FinishWithObject(*this, command_line, reply, [this](const models::WVMInstanceUpdateResponse& update) {
    const Labels& l = TableLabels();
    utils::PrintDetail(UI, {{l.Name, update.ServerName},
                            {l.CPUCores, utils::FtoA(update.Processors)},
                            {l.ProcessorType, update.ProcType},
                            {l.Memory, utils::FtoA(update.Memory)},
                            {l.Status, update.StatusURL}});
  });
}

// The action word serves twice, as the value sent in the request body and as the name shown to the
// user.
error Instances::instanceAction(std::string_view action, const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  utils::SayProgress(
      *this,
      "Performing action {{.ActionName}} for instance {{.InstanceID}} under account {{.AccountName}} as user "
      "{{.Username}}...",
      {{"ActionName", Entity(action)}, {"InstanceID", Entity(*id)}});
  auto params =
      utils::OnCloudInstance<ops::WcloudWvminstancesActionPostParams>(Context).WithWvmInstanceID(*id).WithBody(
          models::WVMInstanceAction{.Action = std::string(action)});
  auto reply =
      Client.WCloudWVMInstances->WcloudWvminstancesActionPost(std::move(params), utils::Authorization(Context));
  return utils::FinishWithResult(*this, reply,
                                 T("Action {{.InstanceAction}} complete for instance {{.InstanceID}}.",
                                   {{"InstanceAction", Entity(action)}, {"InstanceID", Entity(*id)}}),
                                 "Failed to perform requested action.");
}

// These words are what the service receives, so changing one changes the request and not just the
// message.
error Instances::Start(const ParsedCommandLine& command_line) { return instanceAction("start", command_line); }
error Instances::Stop(const ParsedCommandLine& command_line) { return instanceAction("stop", command_line); }
error Instances::HardReboot(const ParsedCommandLine& command_line) {
  return instanceAction("hard-reboot", command_line);
}
error Instances::SoftReboot(const ParsedCommandLine& command_line) {
  return instanceAction("soft-reboot", command_line);
}

// The request is a POST without a body, although the command only fetches an address.
error Instances::GetConsole(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  utils::SayProgressUnlessJSON(
      *this, command_line,
      "Getting console for instance {{.InstanceID}} under account {{.AccountName}} as user {{.Username}}...",
      {{"InstanceID", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudWvminstancesConsolePostParams>(Context).WithWvmInstanceID(*id);
  auto reply =
      Client.WCloudWVMInstances->WcloudWvminstancesConsolePost(std::move(params), utils::Authorization(Context));
  // Taken by reference in the lambda below, which runs before this method returns. The Name row
  // shows this argument, so the user sees an id there and not the server name.
  const std::string instance_id = *id;
  return utils::FinishWithObject(
      *this, command_line, reply, [this, &instance_id](const models::WVMInstanceConsole& console) {
        const Labels& l = TableLabels();
        utils::PrintDetail(UI, {{l.Name, instance_id}, {l.ConsoleURL, utils::PAtoA(console.ConsoleURL)}});
      });
}

}  // namespace wi::plugin::commands::compute
