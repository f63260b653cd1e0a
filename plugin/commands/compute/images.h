#pragma once
// The commands of the boot images: list, show, copy in and delete the images
// of the user's cloud instance, and list the regional image catalogue.

#include "models/image.h"
#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "plugin/utils/command_object.h"

namespace wi::plugin::commands::compute {

class Images : public utils::CommandObject {
 public:
  explicit Images(utils::CommandObject base) : utils::CommandObject(std::move(base)) {}

  // images
  error List(const platform::cli::ParsedCommandLine& command_line);
  // image IMAGE_ID
  error Get(const platform::cli::ParsedCommandLine& command_line);
  // image-create IMAGE_ID (an image of the regional catalogue)
  error Create(const platform::cli::ParsedCommandLine& command_line);
  // image-delete IMAGE_ID
  error Delete(const platform::cli::ParsedCommandLine& command_line);
  // image-list-catalog
  error ListCatalog(const platform::cli::ParsedCommandLine& command_line);

 private:
  // The image detail table.
  void printImage(const models::Image& image);
};

// A command object on the UI and the context with a facade of its own.
Images NewImages(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::commands::compute
