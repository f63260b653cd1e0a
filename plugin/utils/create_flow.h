#pragma once
// The create flow: a create operation answers 200 when the object exists
// already and 201 when it was made; each gets its line and the detail, or
// under --json only the returned model.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "plugin/i18n/i18n.h"
#include "plugin/utils/command_object.h"
#include "plugin/utils/failure.h"
#include "plugin/utils/progress.h"
#include "plugin/utils/reply_payload.h"
#include "plugin/utils/write_json.h"

namespace wi::plugin::utils {

template <class Item>
struct CreateFlow {
  // The failure block written before an operation error; empty: none.
  std::string_view failed_block_id = {};
  // The translated lines for a 200 (exists already) and a 201 (created) reply.
  std::function<std::string(const Item&)> exists_line;
  std::function<std::string(const Item&)> created_line;
  // The message id when the operation gave neither an error nor a record.
  std::string_view nothing_id;
  // The detail of the returned object.
  std::function<void(const Item&)> print;

  template <class OK, class Created>
  error Finish(CommandObject& command, const platform::cli::ParsedCommandLine& command_line,
               std::tuple<std::shared_ptr<OK>, std::shared_ptr<Created>, error> result) const {
    auto& [ok, created, err] = result;
    if (err) return FailRequest(err, command.UI, failed_block_id);
    if (!ok && !created) return FailWithError(i18n::T(nothing_id), command.UI);
    const Item item = ok ? PayloadOf(ok) : PayloadOf(created);
    if (WantsJSON(command_line)) {
      WriteJSON(item, command.UI);
      return nullptr;
    }
    command.UI.Say(ok ? exists_line(item) : created_line(item));
    print(item);
    return nullptr;
  }
};

}  // namespace wi::plugin::utils
