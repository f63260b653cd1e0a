/*
 * Pads tab-separated cells so that columns line up, each as wide as its widest cell within a block
 * of adjacent lines. AlignColumns cuts the text into cells that point into the caller's text, and
 * Aligner recurses over them column by column, with widths_ as the stack of columns measured so
 * far. The last cell of a line is neither measured nor padded.
 */
#include "platform/cli/column_aligner.h"

#include <vector>

namespace wi::platform::cli {

namespace {

struct Cell {
  std::string_view text;
  int width = 0;
};

using Line = std::vector<Cell>;

int CodePoints(std::string_view text) {
  int n = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

class Aligner {
 public:
  Aligner(std::vector<Line> lines, ColumnLayout layout) : lines_(std::move(lines)), layout_(layout) {}

  std::string Run() {
    Format(0, lines_.size());
    return std::move(out_);
  }

 private:
  // Lays out lines [line0, line1) whose columns left of widths_.size() are known:
  // finds each block that has a cell in the next column, measures it, and recurses.
  void Format(std::size_t line0, std::size_t line1) {
    const std::size_t column = widths_.size();
    for (std::size_t at = line0; at < line1; ++at) {
      if (column + 1 >= lines_[at].size()) continue;
      WriteLines(line0, at);
      line0 = at;
      int width = layout_.min_width;
      for (; at < line1 && column + 1 < lines_[at].size(); ++at) {
        // With padding 2, cells of 4 and 6 give 8.
        width = std::max(width, lines_[at][column].width + layout_.padding);
      }
      widths_.push_back(width);
      Format(line0, at);
      // Later blocks measure this column afresh.
      widths_.pop_back();
      line0 = at;
      if (at == line1) break;
    }
    WriteLines(line0, line1);
  }

  void WriteLines(std::size_t line0, std::size_t line1) {
    for (std::size_t i = line0; i < line1; ++i) {
      const Line& line = lines_[i];
      for (std::size_t j = 0; j < line.size(); ++j) {
        out_ += line[j].text;
        if (j < widths_.size()) out_.append(static_cast<std::size_t>(widths_[j] - line[j].width), ' ');
      }
      // The last line is the text after the final line break (often empty).
      if (i + 1 < lines_.size()) out_ += '\n';
    }
  }

  std::vector<Line> lines_;
  ColumnLayout layout_;
  std::vector<int> widths_;
  std::string out_;
};

}  // namespace

std::string AlignColumns(std::string_view text, ColumnLayout layout) {
  std::vector<Line> lines(1);
  std::size_t start = 0;
  // Goes one past the end, so the final cell is stored even when empty.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\t' && text[i] != '\n') continue;
    std::string_view cell = text.substr(start, i - start);
    lines.back().push_back(Cell{cell, CodePoints(cell)});
    if (i < text.size() && text[i] == '\n') lines.emplace_back();
    start = i + 1;
  }
  return Aligner(std::move(lines), layout).Run();
}

}  // namespace wi::platform::cli
