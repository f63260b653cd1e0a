#pragma once
// Text tables: columns aligned by display width with colour sequences not counted, the header row
// bold and printed once per table, the first cell of every row cyan and bold.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/writer.h"

namespace wi::sdk::ostrix::terminal {

class Table {
 public:
  virtual ~Table() = default;
  // Adds one logical row; a cell with line feeds makes one row per line, the other cells of the
  // extra rows empty. No cells add nothing.
  virtual void Add(std::vector<std::string> cells) = 0;
  // Prints the header row (first call only) and the rows added since the last Print.
  virtual void Print() = 0;
};

class PrintableTable final : public Table {
 public:
  PrintableTable(platform::io::Writer& writer, std::vector<std::string> headers);
  void Add(std::vector<std::string> cells) override;
  void Print() override;

 private:
  // The cell followed by its filler blanks (not in the last column) and three blanks.
  std::string CellText(const std::string& text, std::size_t column) const;
  void GrowWidths(const std::vector<std::string>& cells);

  platform::io::Writer* writer;
  std::vector<std::string> headers;
  bool headerPrinted = false;
  std::vector<std::size_t> maxSizes;
  std::vector<std::vector<std::string>> rows;
};

// A table that prints to writer; the writer must outlive it.
std::unique_ptr<Table> NewTable(platform::io::Writer& writer, std::vector<std::string> headers);

}  // namespace wi::sdk::ostrix::terminal
