/*
 * Runs the image commands against the cloud service. A method that needs an image id checks it
 * first, then says what it is doing, builds the request parameters, sends the request and leaves
 * the reply to a shared flow, which prints the outcome or the failure. The argument check has to
 * stay ahead of OnCloudInstance, because that step already reads the tenant from the service. One
 * column table feeds both the lists and the detail view, and the two lists share one flow that is
 * given different read functions.
 */
#include "plugin/commands/compute/images.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/w_cloud_images/w_cloud_images_client.h"
#include "plugin/commands/compute/labels.h"
#include "plugin/i18n/i18n.h"
#include "plugin/utils/arguments.h"
#include "plugin/utils/cell_text.h"
#include "plugin/utils/columns.h"
#include "plugin/utils/create_flow.h"
#include "plugin/utils/list_flow.h"
#include "plugin/utils/output.h"
#include "plugin/utils/progress.h"
#include "plugin/utils/request.h"
#include "plugin/utils/result_flow.h"

namespace wi::plugin::commands::compute {

namespace ops = client::w_cloud_images;
using i18n::T;
using platform::cli::ParsedCommandLine;
using utils::Entity;

namespace {

constexpr std::string_view kIDRequired = "Image ID is required";
constexpr std::string_view kListing = "Listing images under account {{.AccountName}} as user {{.Username}}...";
// The placeholder must have the same name as id_placeholder in ImageListFlow, which is how the id
// that failed gets into the text.
constexpr std::string_view kUnavailable = "Unable to fetch details for image {{.ImageID}}";

// A date the reply left out or set to null is shown as "-".
std::string DateText(const std::optional<models::DateTimeValue>& date) { return date ? date->String() : "-"; }

// A property of the image's specifications: empty text when the reply leaves
// it out, "-" when the image has no specifications at all.
template <std::string models::ImageSpecifications::*Property>
std::string SpecificationText(const models::Image& image) {
  // For specifications that hold only the operating system "aix", the OS cell is "aix" and the
  // other five cells are empty; without specifications all six cells are "-".
  return image.Specifications ? (*image.Specifications).*Property : std::string("-");
}

using ImageColumn = utils::Column<models::Image, Labels>;

// The list's columns and, in the same order, the detail table's rows.
constexpr ImageColumn kImageColumns[] = {
    {&Labels::Image, [](const models::Image& i) { return utils::PAtoA(i.ImageID); }},
    {&Labels::Name, [](const models::Image& i) { return utils::PAtoA(i.Name); }},
    {&Labels::Arch, SpecificationText<&models::ImageSpecifications::Architecture>},
    {&Labels::ContainerFormat, SpecificationText<&models::ImageSpecifications::ContainerFormat>},
    {&Labels::DiskFormat, SpecificationText<&models::ImageSpecifications::DiskFormat>},
    {&Labels::Hypervisor, SpecificationText<&models::ImageSpecifications::HypervisorType>},
    {&Labels::Type, SpecificationText<&models::ImageSpecifications::ImageType>},
    {&Labels::OS, SpecificationText<&models::ImageSpecifications::OperatingSystem>},
    {&Labels::Created, [](const models::Image& i) { return DateText(i.CreationDate); }},
    {&Labels::LastUpdated, [](const models::Image& i) { return DateText(i.LastUpdateDate); }},
    {&Labels::Description, [](const models::Image& i) { return i.Description; }},
};
// The span only points at the static array, so passing it by value copies no columns.
constexpr std::span<const ImageColumn> kColumns(kImageColumns);

// The list flow of both image lists; they differ only in their two reads.
utils::ListFlow<models::Image> ImageListFlow(std::function<Result<std::vector<std::optional<std::string>>>()> read_ids,
                                             std::function<Result<models::Image>(const std::string& id)> read_item) {
  // Nothing is requested here: the functions are stored and called by Run, first read_ids, then
  // read_item for an id that is present. The labels are likewise looked up only when the headers
  // are asked for.
  return {
      .progress_id = kListing,
      .unavailable_id = kUnavailable,
      .id_placeholder = "ImageID",
      .read_ids = std::move(read_ids),
      .read_item = std::move(read_item),
      .headers = [] { return utils::HeadersOf(kColumns, TableLabels()); },
      .row = [](const models::Image& image) { return utils::RowOf(kColumns, image); },
  };
}

// The ids of a list reply, or its error.
template <class Record>
Result<std::vector<std::optional<std::string>>> ListedIds(const Result<std::shared_ptr<Record>>& reply) {
  // The error is passed on so that a failed list request ends the command instead of looking like
  // an empty list.
  if (!reply) return platform::errors::Fail(reply.error());
  // Entries without an id stay in the result as empty optionals, so the flow can warn about them.
  // The list [null, {"name":"x"}, {"imageID":"img-3"}] gives two empty ids and "img-3".
  return utils::ReferenceIds(utils::PayloadOf(*reply).Images, &models::ImageReference::ImageID);
}

// The image of a read reply, or its error.
template <class Record>
Result<models::Image> ReadImage(const Result<std::shared_ptr<Record>>& reply) {
  // A template, because the cloud instance's read and the catalogue's read have different reply
  // types around the same image. The result holds its own image and does not depend on the reply.
  if (!reply) return platform::errors::Fail(reply.error());
  return utils::PayloadOf(*reply);
}

}  // namespace

Images NewImages(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Images(utils::NewCommandObject(ui, context));
}

void Images::printImage(const models::Image& image) {
  utils::PrintDetail(UI, utils::DetailRowsOf(kColumns, image, TableLabels()));
}

error Images::List(const ParsedCommandLine& command_line) {
  // The functions capture this, which is fine because the flow is local and Run ends before the
  // method returns.
  const auto flow = ImageListFlow(
      [this] {
        // The tenant is read again for each request, here and in the item read below. A list of
        // three images therefore takes four tenant reads and four image requests.
        auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesImagesGetallParams>(Context);
        return ListedIds(
            Client.WCloudImages->WcloudCloudinstancesImagesGetall(std::move(params), utils::Authorization(Context)));
      },
      [this](const std::string& id) {
        auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesImagesGetParams>(Context).WithImageID(id);
        return ReadImage(
            Client.WCloudImages->WcloudCloudinstancesImagesGet(std::move(params), utils::Authorization(Context)));
      });
  return flow.Run(*this, command_line);
}

error Images::ListCatalog(const ParsedCommandLine& command_line) {
  // The catalogue belongs to the region, not to a cloud instance: no tenant read.
  const auto flow = ImageListFlow(
      [this] {
        // The parameters carry no cloud instance, so three catalogue images take four requests in
        // all.
        return ListedIds(
            Client.WCloudImages->WcloudImagesGetall(ops::NewWcloudImagesGetallParams(), utils::Authorization(Context)));
      },
      [this](const std::string& id) {
        return ReadImage(Client.WCloudImages->WcloudImagesGet(ops::NewWcloudImagesGetParams().WithImageID(id),
                                                              utils::Authorization(Context)));
      });
  return flow.Run(*this, command_line);
}

error Images::Get(const ParsedCommandLine& command_line) {
  // Zero or several arguments fail here. The failure has been printed by then, so the error is
  // just returned.
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  // The image's name is not known before the reply, so the ImageName placeholder is filled with
  // the id. With --json the line is left out to keep the output pure JSON.
  utils::SayProgressUnlessJSON(*this, command_line,
                               "Getting image {{.ImageName}} under account {{.AccountName}} as user {{.Username}}...",
                               {{"ImageName", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesImagesGetParams>(Context).WithImageID(*id);
  auto reply = Client.WCloudImages->WcloudCloudinstancesImagesGet(std::move(params), utils::Authorization(Context));
  return utils::FinishWithObject(*this, command_line, reply, [this](const models::Image& image) { printImage(image); });
}

error Images::Create(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  utils::SayProgressUnlessJSON(
      *this, command_line,
      "Creating new image from {{.ImageID}} under account {{.AccountName}} as user {{.Username}}...",
      {{"ImageID", Entity(*id)}});
  // For the argument cat-1 the body is {"imageID":"cat-1","source":"root-project"}; the target
  // cloud instance comes from the parameters, not from the body.
  auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesImagesPostParams>(Context).WithBody(
      models::CreateImage{.ImageID = *id, .Source = "root-project"});
  // The lambdas below hold this string by reference. It is declared before the flow, so it
  // outlives them.
  const std::string image_id = *id;
  // Status 200 leads to exists_line and 201 to created_line. Both name the source id the user
  // typed and ignore the image in the reply, whose own id can differ.
  const utils::CreateFlow<models::Image> flow{
      .failed_block_id = "Failed to create image.",
      .exists_line =
          [&image_id](const models::Image&) {
            return T("Image from image {{.ImageID}} already exists.", {{"ImageID", Entity(image_id)}});
          },
      .created_line =
          [&image_id](const models::Image&) {
            return T("Image created from {{.ImageID}}.", {{"ImageID", Entity(image_id)}});
          },
      .nothing_id = "Image creation failure, no image returned",
      .print = [this](const models::Image& image) { printImage(image); },
  };
  // The request is sent while the arguments of Finish are evaluated, so the progress line above
  // has to be printed before this statement.
  return flow.Finish(
      *this, command_line,
      Client.WCloudImages->WcloudCloudinstancesImagesPost(std::move(params), utils::Authorization(Context)));
}

error Images::Delete(const ParsedCommandLine& command_line) {
  auto id = utils::RequireOneArgument(command_line, kIDRequired, UI);
  if (!id) return id.error();
  // The command has no --json: the progress line is printed always.
  utils::SayProgress(*this, "Deleting image {{.InstanceID}} under account {{.AccountName}} as user {{.Username}}...",
                     {{"InstanceID", Entity(*id)}});
  auto params = utils::OnCloudInstance<ops::WcloudCloudinstancesImagesDeleteParams>(Context).WithImageID(*id);
  auto reply = Client.WCloudImages->WcloudCloudinstancesImagesDelete(std::move(params), utils::Authorization(Context));
  // The id goes in without Entity, so the result line shows it uncoloured, unlike the progress
  // line. The text is built before the reply has been looked at.
  return utils::FinishWithResult(*this, reply, T("Image {{.ImageID}} is deleted.", {{"ImageID", *id}}),
                                 "Image deletion failure, unknown error");
}

}  // namespace wi::plugin::commands::compute
