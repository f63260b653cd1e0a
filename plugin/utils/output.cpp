/*
 * PrintDetail and PrintTable fill a table in the caller's order before printing it, while
 * PrintResult has no table: its line must follow the OK, so the order of the two calls matters.
 */
#include "plugin/utils/output.h"

namespace wi::plugin::utils {

void PrintDetail(sdk::ostrix::terminal::UI& ui, const std::vector<DetailRow>& rows) {
  auto table = ui.Table({"", ""});
  for (const auto& [label, value] : rows) table->Add({label, value});
  table->Print();
}

void PrintTable(sdk::ostrix::terminal::UI& ui, const std::vector<std::string>& headers,
                const std::vector<std::vector<std::string>>& rows) {
  auto table = ui.Table(headers);
  for (const auto& row : rows) table->Add(row);
  table->Print();
}

void PrintResult(sdk::ostrix::terminal::UI& ui, std::string_view line) {
  ui.Ok();
  ui.Say(line);
}

}  // namespace wi::plugin::utils
