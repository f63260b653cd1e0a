/*
 * Carries out the volume commands against the cloud service. The commands that take an argument
 * check it and their flags first, so a bad command line ends before a progress line or a request;
 * then they send one request through the client and hand the reply to a shared finish helper. The
 * two listings instead read a list of references and then each volume by its id through
 * readVolume. One array of columns feeds the list headers, the list rows and the detail view,
 * which keeps their order and cell texts alike.
 */
#include "plugin/commands/storage/volumes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/w_cloud_volumes/w_cloud_volumes_client.h"
#include "plugin/commands/storage/labels.h"
#include "plugin/i18n/i18n.h"
#include "plugin/utils/arguments.h"
#include "plugin/utils/cell_text.h"
#include "plugin/utils/columns.h"
#include "plugin/utils/failure.h"
#include "plugin/utils/list_flow.h"
#include "plugin/utils/output.h"
#include "plugin/utils/progress.h"
#include "plugin/utils/request.h"
#include "plugin/utils/result_flow.h"
#include "plugin/utils/write_json.h"

namespace wi::plugin::commands::storage {

namespace ops = client::w_cloud_volumes;
using i18n::T;
using platform::cli::ParsedCommandLine;
using utils::Entity;

namespace {

// Shared by Delete, Set, Attach and Detach. Get passes a text of its own that begins with a small
// letter, and the tests expect both spellings, so the two cannot be merged without changing
// output.
constexpr std::string_view kIDRequired = "Volume id is required";
// Heads the failure block of both listings, List and InstanceVolumes, whether the list itself or,
// in InstanceVolumes, a single volume could not be read.
constexpr std::string_view kListFailed = "Failed to list volumes.";

// A missing date becomes "-" and not an empty cell. A present one keeps its own offset and is
// shown with milliseconds: 2024-03-02T00:00:00+02:00 reads 2024-03-02T00:00:00.000+02:00.
std::string DateText(const std::optional<models::DateTimeValue>& date) {
  return date ? date->String() : std::string("-");
}

using VolumeColumn = utils::Column<models::Volume, Labels>;

// The columns of the list tables and the rows of the detail table alike. The
// disk type and the state are optional texts: empty cells when absent.
constexpr VolumeColumn kVolumeColumnArray[] = {
    {&Labels::ID, [](const models::Volume& v) { return utils::PAtoA(v.VolumeID); }},
    {&Labels::Name, [](const models::Volume& v) { return utils::PAtoA(v.Name); }},
    {&Labels::Profile, [](const models::Volume& v) { return v.DiskType; }},
    {&Labels::Status, [](const models::Volume& v) { return v.State; }},
    {&Labels::Size, [](const models::Volume& v) { return utils::PFtoA(v.Size); }},
    {&Labels::Created, [](const models::Volume& v) { return DateText(v.CreationDate); }},
    {&Labels::Updated, [](const models::Volume& v) { return DateText(v.LastUpdateDate); }},
    {&Labels::Shareable, [](const models::Volume& v) { return utils::PBtoA(v.Shareable); }},
};
// The order of the array is the order of headers, cells and detail rows; a column added there
// shows up in all three, and the expected tables of the tests change with it.
constexpr std::span<const VolumeColumn> kVolumeColumns(kVolumeColumnArray);

// Asks for the labels when called, not when the program loads, so the locale can be chosen first.
// It takes no arguments so that List can hand it to the flow as a plain function.
std::vector<std::string> ListHeaders() { return utils::HeadersOf(kVolumeColumns, TableLabels()); }
// Gives one cell for each column, in header order. A volume with only id v-2, name logs and size
// 100 gives v-2, logs, two empty cells, 100 and three times "-".
std::vector<std::string> ListRow(const models::Volume& volume) { return utils::RowOf(kVolumeColumns, volume); }

// The error of a list entry that names no volume: it is never requested (that
// would read the list path again).
error EntryWithoutID() { return platform::errors::New("the volume list holds an entry without a volume id"); }

}  // namespace

Volumes NewVolumes(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Volumes(utils::NewCommandObject(ui, context));
}

// The table form of the result for Get, Create and Set, which pass it to FinishWithObject as a
// callback. A volume with no fields set still prints its eight rows.
void Volumes::print(const models::Volume& volume) {
  utils::PrintDetail(UI, utils::DetailRowsOf(kVolumeColumns, volume, TableLabels()));
}

// Hands a failure back without printing it, because the callers treat it differently: List warns
// and goes on with the next volume, InstanceVolumes ends the command.
Result<models::Volume> Volumes::readVolume(const std::string& volume_id) {
  auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesVolumesGetParams>(Context).WithVolumeID(volume_id);
  auto reply = Client.WCloudVolumes->WcloudCloudinstancesVolumesGet(std::move(params), utils::Authorization(Context));
  if (!reply) return platform::errors::Fail(reply.error());
  return utils::PayloadOf(*reply);
}

// Leaves the order of work to ListFlow: read the ids, read each volume, then print. A volume that
// cannot be read costs only a warning, so with v-1, v-3 and v-2 listed and v-3 answered 404, the
// table holds v-1 and v-2 and the command succeeds.
error Volumes::List(const ParsedCommandLine& command_line) {
  // The id_placeholder must be the name used between the braces of unavailable_id, or the warning
  // would not show the id. The lambdas hold this, which is valid because the flow is used only
  // inside this call.
  const utils::ListFlow<models::Volume> flow{
      .progress_id = "Listing volumes under account {{.AccountName}} as user {{.Username}}...",
      .failed_block_id = kListFailed,
      .unavailable_id = "Unable to fetch details for volume {{.VolumeID}}",
      .id_placeholder = "VolumeID",
      .read_ids = [this]() -> Result<std::vector<std::optional<std::string>>> {
        auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesVolumesGetallParams>(Context);
        auto reply =
            Client.WCloudVolumes->WcloudCloudinstancesVolumesGetall(std::move(params), utils::Authorization(Context));
        if (!reply) return platform::errors::Fail(reply.error());
        // An entry that is null or has no id stays in the result as an empty optional, so the flow
        // can warn about it; dropping it here would hide it from the user.
        return utils::ReferenceIds(utils::PayloadOf(*reply).Volumes, &models::VolumeReference::VolumeID);
      },
      .read_item = [this](const std::string& id) { return readVolume(id); },
      .headers = ListHeaders,
      .row = ListRow,
  };
  return flow.Run(*this, command_line);
}

// Sends the same request as readVolume but keeps the whole reply, since FinishWithObject deals
// with both outcomes: the volume as JSON or through print, or the failure block.
error Volumes::Get(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, "volume id is required", UI);
  // RequireOneArgument was given the UI and has already written the failure block, so the error is
  // only passed up; printing it here would show it twice.
  if (!id) return id.error();
  // Progress goes to the same output as the result, so it is held back under --json to keep that
  // output pure JSON. Only the volume is named here; the helper fills in the account and the user.
  utils::SayProgressUnlessJSON(*this, command_line,
                               "Getting volume {{.VolumeName}} under account {{.AccountName}} as user {{.Username}}...",
                               {{"VolumeName", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesVolumesGetParams>(Context).WithVolumeID(*id);
  auto reply = Client.WCloudVolumes->WcloudCloudinstancesVolumesGet(std::move(params), utils::Authorization(Context));
  return utils::FinishWithObject(
      *this, command_line, reply, [this](const models::Volume& volume) { print(volume); }, "Failed to show volume.");
}

// The volume in the reply is what gets shown, not the values that were sent. A success with an
// empty body therefore shows a detail table of empty cells and "-".
error Volumes::Create(const ParsedCommandLine& command_line) {
  auto name = utils::RequireOneArgument(command_line, "Volume name is required", UI);
  if (!name) return name.error();
  // A --size that was not given reads as 0 and a missing --type as an empty text, so the check
  // below refuses a missing flag and an explicit 0 or "" alike.
  const double size = command_line.Decimal("size");
  std::string disk_type = command_line.String("type");
  // Any size but 0 passes; the type goes to the service unchecked.
  if (size == 0 || disk_type.empty()) {
    return utils::FailWithError(T("Volume type and volume size are required."), UI);
  }
  // The disk type is moved because it is not needed again, while the name is copied: the progress
  // line below still uses it.
  models::CreateDataVolume body{
      .DiskType = std::move(disk_type),
      .Name = *name,
      .Shareable = command_line.Bool("shareable"),  // false is sent, not left out
      .Size = size,
  };
  utils::SayProgressUnlessJSON(
      *this, command_line, "Creating volume {{.VolumeName}} under account {{.AccountName}} as user {{.Username}}...",
      {{"VolumeName", Entity(*name)}});
  auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesVolumesPostParams>(Context).WithBody(std::move(body));
  auto reply = Client.WCloudVolumes->WcloudCloudinstancesVolumesPost(std::move(params), utils::Authorization(Context));
  return utils::FinishWithObject(
      *this, command_line, reply, [this](const models::Volume& volume) { print(volume); }, "Failed to create volume.");
}

// There is no JSON form of a deletion, so the progress line is shown without asking for --json.
error Volumes::Delete(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  utils::SayProgress(*this, "Deleting volume {{.VolumeID}} under account {{.AccountName}} as user {{.Username}}...",
                     {{"VolumeID", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesVolumesDeleteParams>(Context).WithVolumeID(*id);
  auto reply =
      Client.WCloudVolumes->WcloudCloudinstancesVolumesDelete(std::move(params), utils::Authorization(Context));
  // The success line is built before the outcome is known; FinishWithResult writes it after OK
  // only when the reply is a success. The last text heads the failure block when the service
  // answers with an error.
  return utils::FinishWithResult(*this, reply, T("Volume ID {{.VolumeID}} is deleted.", {{"VolumeID", *id}}),
                                 "Volume deletion failure, unknown error", "Failed to delete volume.");
}

// Builds a partial update: a field left unset in the body is left out of the request, so the
// service is told only about what the user gave. For example, --name renamed sends
// {"name":"renamed"} and nothing else.
error Volumes::Set(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  std::string new_name = command_line.String("name");
  const double new_size = command_line.Decimal("size");
  // --shareable alone changes nothing that counts.
  if (new_size == 0 && new_name.empty()) {
    return utils::FailWithError(T("Please pass at least one parameter to update."), UI);
  }
  models::UpdateVolume body;
  // An empty --name counts as not given, so a name cannot be cleared with this command: --name ""
  // --size 0.5 sends only the size.
  if (!new_name.empty()) body.Name = std::move(new_name);
  body.Size = new_size;  // 0 is left out of the body
  // Sent only when given on the command line (--shareable or
  // --shareable=false): otherwise a rename would make a shareable volume
  // unshareable.
  if (command_line.IsSet("shareable")) body.Shareable = command_line.Bool("shareable");

  utils::SayProgressUnlessJSON(*this, command_line,
                               "Updating volume {{.VoluemID}} under account {{.AccountName}} as user {{.Username}}...",
                               {{"VoluemID", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesVolumesPutParams>(Context).WithVolumeID(*id).WithBody(
      std::move(body));
  auto reply = Client.WCloudVolumes->WcloudCloudinstancesVolumesPut(std::move(params), utils::Authorization(Context));
  return utils::FinishWithObject(
      *this, command_line, reply, [this](const models::Volume& volume) { print(volume); }, "Failed to update volume.");
}

// Both ids travel in the request path and no body is sent. The argument is checked before
// --instance, so when both are missing the message is about the volume id.
error Volumes::Attach(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  const std::string instance = command_line.String("instance");
  if (instance.empty()) return utils::FailWithError(T("Instance is required."), UI);
  // --json is accepted and has no effect: the progress and result lines always show.
  utils::SayProgress(
      *this,
      "Attaching volume {{.VolumeID}} to instance {{.InstanceID}} under account {{.AccountName}} as user "
      "{{.Username}}...",
      {{"VolumeID", Entity(*id)}, {"InstanceID", Entity(instance)}});
  auto params = utils::OnCloudInstance<ops::WcloudWvminstancesVolumesPostParams>(Context)
                    .WithWvmInstanceID(instance)
                    .WithVolumeID(*id);
  auto reply = Client.WCloudVolumes->WcloudWvminstancesVolumesPost(std::move(params), utils::Authorization(Context));
  // Both ids are filled into the success line in the same way as in the progress line, and the two
  // failure texts are the same.
  return utils::FinishWithResult(*this, reply,
                                 T("Volume ID {{.VolumeID}} is attached to instance {{.InstanceID}}.",
                                   {{"VolumeID", Entity(*id)}, {"InstanceID", Entity(instance)}}),
                                 "Failed to attach volume.", "Failed to attach volume.");
}

// Mirrors Attach with the same checks and the same path, but sends a DELETE. The client takes 202
// as its success; a 200 ends in the failure block.
error Volumes::Detach(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  const std::string instance = command_line.String("instance");
  if (instance.empty()) return utils::FailWithError(T("Instance is required."), UI);
  // --json is accepted and has no effect: the progress and result lines always show.
  utils::SayProgress(
      *this,
      "Detaching volume {{.VolumeID}} from instance {{.InstanceID}} under account {{.AccountName}} as user "
      "{{.Username}}...",
      {{"VolumeID", Entity(*id)}, {"InstanceID", Entity(instance)}});
  auto params = utils::OnCloudInstance<ops::WcloudWvminstancesVolumesDeleteParams>(Context)
                    .WithWvmInstanceID(instance)
                    .WithVolumeID(*id);
  auto reply = Client.WCloudVolumes->WcloudWvminstancesVolumesDelete(std::move(params), utils::Authorization(Context));
  return utils::FinishWithResult(*this, reply,
                                 T("Volume ID {{.VolumeID}} is detached from instance {{.InstanceID}}.",
                                   {{"VolumeID", Entity(*id)}, {"InstanceID", Entity(instance)}}),
                                 "Failed to detach volume.", "Failed to detach volume.");
}

// The argument is a server instance id, not a volume id. The first request gives the references of
// the attached volumes; their details are then read from the cloud instance's own volume path by
// readVolume.
error Volumes::InstanceVolumes(const ParsedCommandLine& command_line) {
  auto instance = utils::RequireOneArgument(command_line, "Instance ID is required", UI);
  if (!instance) return instance.error();
  utils::SayProgressUnlessJSON(
      *this, command_line,
      "Listing volumes attached to instance {{.Instance}} under account {{.AccountName}} as user {{.Username}}...",
      {{"Instance", Entity(*instance)}});
  auto params =
      utils::OnCloudInstance<ops::WcloudWvminstancesVolumesGetallParams>(Context).WithWvmInstanceID(*instance);
  auto reply = Client.WCloudVolumes->WcloudWvminstancesVolumesGetall(std::move(params), utils::Authorization(Context));
  if (!reply) return utils::FailGotErrorAfter(kListFailed, reply.error(), UI);

  // Unlike the volume list, the first volume that cannot be read ends the
  // command: a server instance's volumes are shown whole or not at all.
  std::vector<models::Volume> volumes;
  // One request after another, in the order of the list, which is also the order of the output.
  // Two attached volumes mean three reads of volume data: the list, then each volume.
  for (const std::optional<std::string>& id :
       utils::ReferenceIds(utils::PayloadOf(*reply).Volumes, &models::VolumeReference::VolumeID)) {
    Result<models::Volume> volume = id ? readVolume(*id) : platform::errors::Fail(EntryWithoutID());
    // Nothing but the progress line has been written at this point, because the volumes are only
    // collected in this loop. Printing inside it would leave a partial table in front of the
    // failure block.
    if (!volume) return utils::FailGotErrorAfter(kListFailed, volume.error(), UI);
    volumes.push_back(std::move(*volume));
  }
  // Reached only when each volume was read. An empty list is written as [], so a script can parse
  // the output in that case too.
  if (utils::WantsJSON(command_line)) {
    utils::WriteJSON(volumes, UI);
    return nullptr;
  }
  std::vector<std::vector<std::string>> rows;
  rows.reserve(volumes.size());
  for (const models::Volume& volume : volumes) rows.push_back(ListRow(volume));
  utils::PrintTable(UI, ListHeaders(), rows);
  return nullptr;
}

}  // namespace wi::plugin::commands::storage
