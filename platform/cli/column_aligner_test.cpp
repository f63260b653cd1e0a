/*
 * Checks AlignColumns through a table of texts and the layouts they must produce, plus separate
 * cases for a layout other than the default. The table cases pass no layout, so their expected
 * blanks depend on a padding of 2 and a minimum width of 1.
 */
#include "platform/cli/column_aligner.h"

#include <gtest/gtest.h>

namespace wi::platform::cli {
namespace {

struct AlignCase {
  const char* name;
  const char* in;
  const char* want;
};

class AlignColumnsTest : public testing::TestWithParam<AlignCase> {};

TEST_P(AlignColumnsTest, PadsCellsToBlockWidth) { EXPECT_EQ(AlignColumns(GetParam().in), GetParam().want); }

// In three_columns the widest first cell is "aaa", so that column is 3 + 2 = 5 wide, and "bb"
// makes the second 4. In shorter_line_ends_inner_column_only, "aa\td" has no second cell, so "b"
// and "yyy" are padded to 3 and 5 separately. The code-point case has 5 bytes but 3 characters
// before the tab, so it needs 3 blanks to reach 6.
INSTANTIATE_TEST_SUITE_P(Layouts, AlignColumnsTest,
                         testing::Values(AlignCase{"no_tabs_unchanged", "plain\ntext\n", "plain\ntext\n"},
                                         AlignCase{"two_blanks_after_widest", "   --json\tA\n   --image-id value\tB\n",
                                                   "   --json            A\n   --image-id value  B\n"},
                                         AlignCase{"line_without_tab_ends_block", "a\tx\nlong title\nabcdef\ty\n",
                                                   "a  x\nlong title\nabcdef  y\n"},
                                         AlignCase{"empty_line_ends_block", "ab\tx\n\nabcd\ty\n", "ab  x\n\nabcd  y\n"},
                                         AlignCase{"three_columns", "a\tbb\tc\naaa\tb\tc\n",
                                                   "a    bb  c\naaa  b   c\n"},
                                         AlignCase{"shorter_line_ends_inner_column_only", "a\tb\tc\naa\td\nx\tyyy\tz\n",
                                                   "a   b  c\naa  d\nx   yyy  z\n"},
                                         AlignCase{"empty_cell_is_padded", "\tx\nabc\ty\n", "     x\nabc  y\n"},
                                         AlignCase{"last_text_without_newline_kept", "a\tb\nccc\td", "a    b\nccc  d"},
                                         AlignCase{"width_counts_code_points", "\xC3\xA9t\xC3\xA9\tx\nabcd\ty\n",
                                                   "\xC3\xA9t\xC3\xA9   x\nabcd  y\n"},
                                         AlignCase{"empty_input", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AlignColumnsLayoutTest, MinimumWidthApplies) {
  // The cell needs only 1 + 2 = 3, so the minimum of 6 decides and five blanks follow "a".
  EXPECT_EQ(AlignColumns("a\tb\n", ColumnLayout{6, 2}), "a     b\n");
  // Here 3 + 1 = 4 exceeds the minimum, so the padding decides.
  EXPECT_EQ(AlignColumns("abc\tb\n", ColumnLayout{1, 1}), "abc b\n");
}

}  // namespace
}  // namespace wi::platform::cli
