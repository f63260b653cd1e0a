#pragma once
// Aligns tab-separated cells into columns padded with blanks, the way help
// output lays out its flag and command lists. A cell ends at a tab; the text
// after a line's last tab is not part of any column. Consecutive lines that
// have a cell in the same column form one block, and every cell of a block is
// padded to the block's widest cell plus the padding. A line with fewer cells
// ends the blocks to its right. Widths count UTF-8 code points.

#include <string>
#include <string_view>

namespace wi::platform::cli {

struct ColumnLayout {
  int min_width = 1;  // the narrowest a column may be, padding included
  int padding = 2;    // blanks added to the widest cell of a column
};

std::string AlignColumns(std::string_view text, ColumnLayout layout = {});

}  // namespace wi::platform::cli
