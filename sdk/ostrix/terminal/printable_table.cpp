#include <algorithm>
#include <string_view>

#include "platform/io/batched_output.h"
#include "platform/text/width/width.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/shown_text.h"
#include "sdk/ostrix/terminal/table.h"

namespace wi::sdk::ostrix::terminal {
namespace {

std::size_t VisibleWidth(std::string_view text) { return platform::text::width::DisplayWidth(Decolorize(text)); }

std::vector<std::string> SplitLines(const std::string& cell) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = cell.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(cell.substr(start));
      return lines;
    }
    lines.push_back(cell.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

PrintableTable::PrintableTable(platform::io::Writer& out, std::vector<std::string> header_texts)
    : writer(&out), headers(std::move(header_texts)), maxSizes(headers.size(), 0) {}

void PrintableTable::Add(std::vector<std::string> cells) {
  std::vector<std::vector<std::string>> lines;
  lines.reserve(cells.size());
  std::size_t height = 0;
  for (const std::string& cell : cells) {
    // Cells hold the service's text: shown with its controls visible on a terminal.
    lines.push_back(SplitLines(ShownText(cell)));
    height = std::max(height, lines.back().size());
  }
  for (std::size_t k = 0; k < height; ++k) {
    std::vector<std::string> row;
    row.reserve(lines.size());
    for (const auto& cell_lines : lines) row.push_back(k < cell_lines.size() ? cell_lines[k] : std::string());
    rows.push_back(std::move(row));
  }
}

// Only cells under a header count: a row with more cells than headers prints its extra cells
// unpadded, as the last column is, instead of reaching past the column widths.
void PrintableTable::GrowWidths(const std::vector<std::string>& cells) {
  const std::size_t columns = std::min(cells.size(), maxSizes.size());
  for (std::size_t i = 0; i < columns; ++i) maxSizes[i] = std::max(maxSizes[i], VisibleWidth(cells[i]));
}

std::string PrintableTable::CellText(const std::string& text, std::size_t column) const {
  std::string result = text;
  if (column + 1 < headers.size()) {
    const std::size_t width = VisibleWidth(text);
    if (maxSizes[column] > width) result.append(maxSizes[column] - width, ' ');
  }
  result += "   ";
  return result;
}

// Rows are padded as they are written, a few at a time, so that a large table
// is held as its cells and one batch of output, not as its whole padded text.
void PrintableTable::Print() {
  for (const auto& row : rows) GrowWidths(row);
  GrowWidths(headers);

  platform::io::BatchedOutput output(*writer);
  std::string& text = output.Pending();
  if (!headerPrinted) {
    for (std::size_t i = 0; i < headers.size(); ++i) text += CellText(HeaderColor(headers[i]), i);
    text += '\n';
    headerPrinted = true;
  }
  for (auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) text += CellText(i == 0 ? TableContentHeaderColor(row[i]) : row[i], i);
    text += '\n';
    std::vector<std::string>().swap(row);  // a written row's cells are no longer needed
    output.Batch();
  }
  rows.clear();
  output.Flush();
}

std::unique_ptr<Table> NewTable(platform::io::Writer& writer, std::vector<std::string> headers) {
  return std::make_unique<PrintableTable>(writer, std::move(headers));
}

}  // namespace wi::sdk::ostrix::terminal
