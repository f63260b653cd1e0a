#pragma once
// The endings of the commands that read, change, delete or act on one object:
// the failure flow for an error, then the object (detail or --json), or the
// result lines.

#include <memory>
#include <string>
#include <string_view>

#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "plugin/i18n/i18n.h"
#include "plugin/utils/command_object.h"
#include "plugin/utils/failure.h"
#include "plugin/utils/output.h"
#include "plugin/utils/progress.h"
#include "plugin/utils/reply_payload.h"
#include "plugin/utils/write_json.h"

namespace wi::plugin::utils {

// One object read or changed: under --json WriteJSON of the reply's model,
// else print(model).
template <class Record, class Print>
error FinishWithObject(CommandObject& command, const platform::cli::ParsedCommandLine& command_line,
                       const Result<std::shared_ptr<Record>>& result, Print&& print,
                       std::string_view failed_block_id = {}) {
  if (!result) return FailRequest(result.error(), command.UI, failed_block_id);
  const ModelOf<Record> model = PayloadOf(*result);
  if (WantsJSON(command_line)) {
    WriteJSON(model, command.UI);
  } else {
    print(model);
  }
  return nullptr;
}

// The delete flow and the actions: "OK" and the result line (translated and
// filled by the caller) for a success record; FailWithError of the
// translation of nothing_id when the operation gave neither a record nor an error.
template <class Record>
error FinishWithResult(CommandObject& command, const Result<std::shared_ptr<Record>>& result,
                       std::string_view result_line, std::string_view nothing_id,
                       std::string_view failed_block_id = {}) {
  if (!result) return FailRequest(result.error(), command.UI, failed_block_id);
  if (!*result) return FailWithError(i18n::T(nothing_id), command.UI);
  PrintResult(command.UI, result_line);
  return nullptr;
}

}  // namespace wi::plugin::utils
