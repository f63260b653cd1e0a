/*
 * Builds tables over an in-memory writer, adds rows, prints, and compares the complete output,
 * trailing blanks included. Expected lines follow one rule: a cell, its filler up to the column
 * width unless the column is the last, then three blanks. Each test fixes the colour setting
 * before it creates its table, because the escape sequences are part of the compared bytes. The
 * wide-table test replaces the string writer with one that also measures the size of single
 * writes.
 */
#include "sdk/ostrix/terminal/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/io/string_writer.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/testing/colors.h"

namespace wi::sdk::ostrix::terminal {
namespace {

using testing::ScopedColors;

constexpr const char* kBold = "\x1b[1m";
// Cyan and bold travel in one sequence, so a first cell has one opening sequence and one reset.
constexpr const char* kCyan = "\x1b[36;1m";
constexpr const char* kReset = "\x1b[0m";

std::string Bold(const std::string& text) { return kBold + text + kReset; }
std::string Cyan(const std::string& text) { return kCyan + text + kReset; }

TEST(Table, HeaderOnlyOnceAndNothingMoreWhenEmpty) {
  ScopedColors on(true);
  platform::io::StringWriter out;
  auto table = NewTable(out, {"Name", "ID"});
  table->Print();
  EXPECT_EQ(out.Text(), Bold("Name") + "   " + Bold("ID") + "   \n");
  // No row was added and the header is already out, so this call must leave the text unchanged.
  table->Print();
  EXPECT_EQ(out.Text(), Bold("Name") + "   " + Bold("ID") + "   \n");
}

TEST(Table, PadsAllButTheLastColumnAndColoursTheFirstCell) {
  ScopedColors on(true);
  platform::io::StringWriter out;
  auto table = NewTable(out, {"A", "B", "C"});
  table->Add({"xx", "y", "z"});
  table->Print();
  // "xx" makes the first column 2 wide, so "A" is followed by one filler blank and the three gap
  // blanks. The filler comes after the reset sequence.
  EXPECT_EQ(out.Text(), Bold("A") + "    " + Bold("B") + "   " + Bold("C") + "   \n" +  //
                            Cyan("xx") + "   y   z   \n");
}

TEST(Table, AlignsByDisplayWidthOfWideAndCombiningCharacters) {
  ScopedColors off(false);
  platform::io::StringWriter out;
  auto table = NewTable(out, {"Name", "ID"});
  // "Name" is 4 wide in a column of 8, giving 4 + 3 = 7 blanks; the accented letter gets 7 + 3 =
  // 10.
  table->Add({"\u4e2d\u6587\u540d\u5b57", "1"});  // four ideographs: width 8
  table->Add({"e\u0301", "2"});                   // letter with combining accent: width 1
  table->Add({"\u00a1", "3"});                    // ambiguous width: 1
  table->Print();
  EXPECT_EQ(out.Text(),
            "Name       ID   \n"
            "\u4e2d\u6587\u540d\u5b57   1   \n"
            "e\u0301          2   \n"
            "\u00a1          3   \n");
}

TEST(Table, ColouredCellsAlignByVisibleWidth) {
  ScopedColors on(true);
  platform::io::StringWriter out;
  auto table = NewTable(out, {"K", "V", "Z"});
  // The sequences add 11 bytes to "ab", yet it must count as 2, leaving two filler blanks beside
  // "abcd".
  table->Add({"k", EntityNameColor("ab"), "x"});
  table->Add({"k", "abcd", "y"});
  table->Print();
  EXPECT_EQ(out.Text(), Bold("K") + "   " + Bold("V") + "      " + Bold("Z") + "   \n" +  //
                            Cyan("k") + "   " + Cyan("ab") + "  " + "   " + "x   \n" +    // two filler blanks
                            Cyan("k") + "   abcd   y   \n");
}

TEST(Table, MultiLineCellMakesRowsWithEmptyCells) {
  ScopedColors on(true);
  platform::io::StringWriter out;
  auto table = NewTable(out, {"", ""});
  // The column is 3 wide, so the empty header is followed by 3 + 3 blanks. The "two" row also ends
  // in six: its own gap and that of the empty second cell.
  table->Add({"one\ntwo", "x"});
  table->Print();
  EXPECT_EQ(out.Text(), Bold("") + "      " + Bold("") + "   \n" +  //
                            Cyan("one") + "   x   \n" +             //
                            Cyan("two") + "      \n");
}

TEST(Table, RowsWithFewerCellsStillPadTheirCells) {
  ScopedColors off(false);
  platform::io::StringWriter out;
  auto table = NewTable(out, {"A", "B", "C"});
  table->Add({"long", "bb", "c"});
  // Being last in its row does not spare "x" the filler: the last column is set by the headers. It
  // gets 3 + 3 blanks.
  table->Add({"x"});
  table->Add({});  // nothing added
  table->Print();
  EXPECT_EQ(out.Text(),
            "A      B    C   \n"
            "long   bb   c   \n"
            "x      \n");
}

// A row longer than the header row: the extra cells are printed like the last column, unpadded,
// and must not reach past the column widths (the sanitizer build checks the memory side).
TEST(Table, RowsLongerThanTheHeaderPrintTheirExtraCellsUnpadded) {
  ScopedColors off(false);
  platform::io::StringWriter out;
  auto table = NewTable(out, {"A", "B"});
  // The second column is the last, so "y" is not filled up to "yy", nor "w" to the ideographs
  // above it.
  table->Add({"x", "y", "\u4e2d\u6587\u5b57", "z"});
  table->Add({"xxx", "yy", "w"});
  table->Print();
  EXPECT_EQ(out.Text(),
            "A     B   \n"
            "x     y   \u4e2d\u6587\u5b57   z   \n"
            "xxx   yy   w   \n");
}

TEST(Table, NoHeadersAtAll) {
  ScopedColors off(false);
  platform::io::StringWriter out;
  // The header row still produces its line feed, and with no column widths both cells go unpadded.
  auto table = NewTable(out, {});
  table->Add({"a", "b"});
  table->Print();
  EXPECT_EQ(out.Text(), "\na   b   \n");
}

TEST(Table, LaterPrintsKeepWidthsAndDoNotRealignEarlierLines) {
  ScopedColors off(false);
  platform::io::StringWriter out;
  auto table = NewTable(out, {"A", "B"});
  table->Add({"aa", "1"});
  table->Print();
  table->Add({"a", "2"});
  // The first column grows from 2 to 4 before the second Print, so "a" gets 3 + 3 blanks while
  // "aa", already written, keeps its three.
  table->Add({"aaaa", "3"});
  table->Print();
  EXPECT_EQ(out.Text(),
            "A    B   \n"
            "aa   1   \n"
            "a      2   \n"
            "aaaa   3   \n");
}

// Records the largest single write: a table's output is written as it is
// made, never gathered whole.
class LargestWrite final : public platform::io::Writer {
 public:
  error Write(std::string_view bytes) override {
    text_.append(bytes);
    largest_ = std::max(largest_, bytes.size());
    return nullptr;
  }
  const std::string& Text() const { return text_; }
  std::size_t Largest() const { return largest_; }

 private:
  std::string text_;
  std::size_t largest_ = 0;
};

TEST(Table, WritesAWideTableRowByRowWithTheSameBytes) {
  ScopedColors off(false);
  LargestWrite out;
  auto table = NewTable(out, {"Name", "Ranges"});
  const std::string wide(20000, 'r');  // every row is padded to this column
  std::string expected = "Name" + std::string(20000 - 4, ' ') + "   Ranges   \n";
  // Each row is 20008 bytes: 20000 for the first column, 8 for the rest. The 128 KiB limit below
  // therefore leaves room for six whole rows in one write.
  for (int i = 0; i < 100; ++i) {
    table->Add({i == 0 ? wide : "n", "x"});
    expected += (i == 0 ? wide : "n" + std::string(20000 - 1, ' ')) + "   x   \n";
  }
  table->Print();
  EXPECT_EQ(out.Text(), expected);
  // A batch of rows at a time: far less than the two megabytes of output.
  EXPECT_LT(out.Largest(), 128u * 1024) << out.Largest();
}

}  // namespace
}  // namespace wi::sdk::ostrix::terminal
