#pragma once
// The list flow: read the list, then each listed item with a request of its
// own; an item that cannot be read is warned about and left out. The result
// is the table of the items read, or under --json the array of their models.
// Under --json the warnings go to the error output, so that the output holds
// only the JSON.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "plugin/i18n/i18n.h"
#include "plugin/utils/command_object.h"
#include "plugin/utils/failure.h"
#include "plugin/utils/output.h"
#include "plugin/utils/progress.h"
#include "plugin/utils/write_json.h"
#include "sdk/ostrix/terminal/shown_text.h"

namespace wi::plugin::utils {

template <class Item>
struct ListFlow {
  // The progress line's message id (left out under --json).
  std::string_view progress_id;
  // The failure block written before a failed list read; empty: none.
  std::string_view failed_block_id = {};
  // The warning for an item that cannot be read, and the name of its id
  // placeholder ("Unable to fetch details for image {{.ImageID}}", "ImageID").
  std::string_view unavailable_id;
  std::string_view id_placeholder;
  // Reads the list: the ids of its entries in the reply's order, absent for
  // an entry that names none.
  std::function<Result<std::vector<std::optional<std::string>>>()> read_ids;
  // Reads one item by its id.
  std::function<Result<Item>(const std::string& id)> read_item;
  // The translated table headers and the cells of one item's row.
  std::function<std::vector<std::string>()> headers;
  std::function<std::vector<std::string>(const Item&)> row;

  error Run(CommandObject& command, const platform::cli::ParsedCommandLine& command_line) const {
    SayProgressUnlessJSON(command, command_line, progress_id);
    const bool json = WantsJSON(command_line);
    Result<std::vector<std::optional<std::string>>> ids = read_ids();
    if (!ids) return FailRequest(ids.error(), command.UI, failed_block_id);
    std::vector<Item> items;
    for (const std::optional<std::string>& id : *ids) {
      // An entry without an id is never requested (that would read the list
      // path again); it is reported like an item that cannot be read.
      Result<Item> item = id ? read_item(*id) : platform::errors::Fail("entry without an id");
      if (!item) {
        // The id is the service's text: its controls are made visible when
        // the warning's stream is a terminal.
        const std::string shown_id = !id    ? std::string("-")
                                     : json ? sdk::ostrix::terminal::ShownErrorText(*id)
                                            : sdk::ostrix::terminal::ShownText(*id);
        const std::string warning = i18n::T(unavailable_id, {{std::string(id_placeholder), Entity(shown_id)}});
        if (json) {
          command.UI.WarnOnErrorOutput(warning);
        } else {
          command.UI.Warn(warning);
        }
        continue;
      }
      items.push_back(std::move(*item));
    }
    if (json) {
      WriteJSON(items, command.UI);
      return nullptr;
    }
    std::vector<std::vector<std::string>> rows;
    rows.reserve(items.size());
    for (const Item& item : items) rows.push_back(row(item));
    PrintTable(command.UI, headers(), rows);
    return nullptr;
  }
};

}  // namespace wi::plugin::utils

namespace wi::plugin::utils {

// Whether an id from the service names nothing: empty, or blanks and line
// breaks only. Requesting it would read the list's own path (or a path of
// blanks) instead of an item.
inline bool IsBlankID(std::string_view id) { return id.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

// The ids of a list reply's references, in order, absent for a null entry or
// one without an id (an empty or blank id is none); no ids when the list
// itself is absent.
template <class Reference>
std::vector<std::optional<std::string>> ReferenceIds(
    const std::optional<std::vector<std::optional<Reference>>>& references, std::optional<std::string> Reference::*id) {
  std::vector<std::optional<std::string>> ids;
  if (!references) return ids;
  ids.reserve(references->size());
  for (const std::optional<Reference>& reference : *references) {
    const std::optional<std::string>* listed = reference ? &((*reference).*id) : nullptr;
    ids.push_back(listed != nullptr && *listed && !IsBlankID(**listed) ? *listed : std::nullopt);
  }
  return ids;
}

}  // namespace wi::plugin::utils
