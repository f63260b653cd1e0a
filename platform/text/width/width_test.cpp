/*
 * Compares the column count of short texts with a hand-computed sum, one named test per row. Rows
 * that mix widths show that the total is a plain sum over code points, with no grouping of
 * neighbours.
 */
#include "platform/text/width/width.h"

#include <gtest/gtest.h>

#include <string>

namespace wi::platform::text::width {
namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct WidthCase {
  const char* name;
  std::string text;
  std::size_t width;
};

class DisplayWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidthTest, CountsColumns) { EXPECT_EQ(DisplayWidth(GetParam().text), GetParam().width); }

// In "mixed", the letters, space, hyphen and digit give 6 - 1 = 5 columns, the ideograph 2 and the
// accent 0, so 7. The bounds row adds 2 + 2 + 0 + 2 = 6.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayWidthTest,
    ::testing::Values(
        WidthCase{"empty", "", 0}, WidthCase{"ascii", "Name", 4}, WidthCase{"two_cjk_ideographs", "\u4e2d\u6587", 4},
        WidthCase{"fullwidth_latin", "\uff21\uff22", 4}, WidthCase{"hangul_syllables", "\ud55c\uad6d", 4},
        WidthCase{"letter_and_combining_accent", "e\u0301", 1}, WidthCase{"enclosing_mark", "1\u20dd", 1},
        WidthCase{"ambiguous_width_counts_one", "\u00a1\u2460\u03b1", 3},
        WidthCase{"emoji_presentation", "\U0001f600", 2}, WidthCase{"emoji_text_presentation", "\u2764", 1},
        WidthCase{"soft_hyphen", "a\u00adb", 2}, WidthCase{"zero_width_space", "a\u200bb", 2},
        WidthCase{"c0_del_and_c1_controls", std::string("a\tb\x7f") + "\u0085", 2},
        WidthCase{"unassigned_code_point", "a\u0378", 1}, WidthCase{"private_use", "\ue000", 1},
        WidthCase{"invalid_bytes_count_one_each", "a\xff\xfe", 3}, WidthCase{"truncated_sequence", "\xe4\xb8", 2},
        WidthCase{"mixed", "ID \u4e2d-1\u0301", 7}, WidthCase{"regional_indicators", "\U0001f1e9\U0001f1ea", 4},
        // U+1F1E5 before the range is unassigned, U+1F200 after it is wide.
        WidthCase{"regional_indicator_bounds", "\U0001f1e6\U0001f1ff\U0001f1e5\U0001f200", 6},
        WidthCase{"line_and_paragraph_separators", "a\u2028b\u2029", 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wi::platform::text::width
