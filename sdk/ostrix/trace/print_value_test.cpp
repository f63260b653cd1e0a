/*
 * Compares the exact text returned by the trace formatters and by the two time helpers behind a
 * trace heading with expected strings. Most tests walk a table whose rows hold an input and the
 * wanted text, so a new case is one more row. The last test reads one instant under three time
 * zones, swapping the TZ variable of the whole process through a guard object that puts the old
 * value back. No printer is involved: the functions are judged by their return values alone.
 */
#include "sdk/ostrix/trace/print_value.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "sdk/ostrix/trace/trace_time.h"

namespace wi::sdk::ostrix::trace {
namespace {

TEST(FormatPrintf, VerbsAndGoStyleComplaints) {
  struct Case {
    std::string format;
    PrintValues values;
    std::string want;
  };
  // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14; rounding halves up would
  // give 13 for the first. A percent sign that ends the format is reported as NOVERB, and only a
  // doubled one prints as a percent sign.
  const Case cases[] = {
      {"%s and %v", {"a", 3}, "a and 3"},
      {"%d%%", {42}, "42%"},
      {"%.0fms", {12.5}, "12ms"},
      {"%.0fms", {13.5}, "14ms"},
      {"%.2f", {2.0 / 3}, "0.67"},
      {"%f", {1.5}, "1.500000"},
      {"%q", {"a\"b\n"}, "\"a\\\"b\\n\""},
      {"%s %s", {"only"}, "only %!s(MISSING)"},
      {"%s", {"a", 7}, "a%!(EXTRA int=7)"},
      {"%d", {"text"}, "%!d(string=text)"},
      {"%v %v %v", {true, 1e6, 0.5}, "true 1e+06 0.5"},
      {"100%", {}, "100%!(NOVERB)"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPrintf(c.format, c.values), c.want) << c.format;
}

// The other verbs, flags, widths and precisions a caller may pass, as Go's fmt
// prints them.
TEST(FormatPrintf, GoVerbsFlagsWidthsAndPrecisions) {
  struct Case {
    std::string format;
    PrintValues values;
    std::string want;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // A star takes its number from the values ahead of the one being formatted. In the last item of
  // the star row -3 is the width and 1 the value; a negative width justifies to the left, so 1 is
  // followed by two blanks. Zero padding goes behind the sign (-42 in five places is -0042), while
  // infinities and NaN are padded with blanks even under the 0 flag.
  const Case cases[] = {
      {"%t %6t|%-6t|", {true, true, false}, "true   true|false |"},
      {"%x %X %#x %08x %-6x|", {255, 255, 255, 255, 255}, "ff FF 0xff 000000ff ff    |"},
      {"%x %#X", {-255, 255u}, "-ff 0XFF"},
      {"%o %#o %O %b %#b", {8, 8, 8, 5, 5}, "10 010 0o10 101 0b101"},
      {"%x % x %#x %X", {"hi", "hi", "hi", "\xff"}, "6869 68 69 0x6869 FF"},
      {"%e %E %.2e %10.3e", {1234.5678, 1234.5678, 0.0, 1234.5678}, "1.234568e+03 1.234568E+03 0.00e+00  1.235e+03"},
      {"%g %g %g %.3g %G %#g",
       {1234.5678, 1e21, 1e-7, 1234.5678, 1e-7, 1.0},
       "1234.5678 1e+21 1e-07 1.23e+03 1E-07 1.00000"},
      {"%c%c %q %U %U %#U", {65, 0x4E2D, 65, 0x1F600, 65, 65}, "A\u4e2d 'A' U+1F600 U+0041 U+0041 'A'"},
      {"%T %T %T %T %T", {"s", 1, 2u, 1.5, true}, "string int uint float64 bool"},
      {"%5d|%-5d|%05d|%+d|% d|%.3d|%.0d|%6.3d",
       {42, 42, -42, 42, 42, 7, 0, 7},
       "   42|42   |-0042|+42| 42|007||   007"},
      {"%8.3f|%-8.2f|%08.3f|%+.1f|%6.2f%%",
       {3.14159, 3.14159, -3.14159, 2.0, 99.5},
       "   3.142|3.14    |-003.142|+2.0| 99.50%"},
      {"%10s|%-5s|%.2s|%05s|%6v|%6v",
       {"abc", "ab", "h\u00e9llo", "ab", 1.5, "x"},
       "       abc|ab   |h\u00e9|000ab|   1.5|     x"},
      {"%*d|%-*d|%.*f|%*d", {5, 42, 4, 7, 2, 3.14159, -3, 1}, "   42|7   |3.14|1  "},
      {"%*d", {"x", 1}, "%!(BADWIDTH)1"},
      {"%d %t %s %e %x", {1.5, 1, 5, "x", true}, "%!d(float64=1.5) %!t(int=1) %!s(int=5) %!e(string=x) %!x(bool=true)"},
      {"%f|%5.1f|%05f|%+f", {inf, std::nan(""), -inf, inf}, "+Inf|  NaN| -Inf|+Inf"},
      {"%x %b %b", {1.0, 1.0, -0.5}, "0x1p+00 4503599627370496p-52 -4503599627370496p-53"},
      {"%5%|%v", {7}, "%|7"},
      {"%.30f|%.3e", {0.1, 1e300}, "0.100000000000000005551115123126|1.000e+300"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPrintf(c.format, c.values), c.want) << c.format;
}

// Traced requests and replies are passed as values, so percent signs and template braces inside
// them must come out unchanged.
TEST(FormatPrintf, ValuesAreNeverReadAsFormats) { EXPECT_EQ(FormatPrintf("%s", {"50%s {{.X}} %d"}), "50%s {{.X}} %d"); }

// Among a, b, 1, 2, c, 3 only the pair 1 and 2 has no text on either side, so it gets the sole
// blank.
TEST(FormatPrint, BlanksOnlyBetweenNonTextNeighbours) {
  EXPECT_EQ(FormatPrint({"a", "b", 1, 2, "c", 3}), "ab1 2c3");
  EXPECT_EQ(FormatPrintln({"a", "b", 1}), "a b 1\n");
  EXPECT_EQ(FormatPrintln({}), "\n");
}

// The first four values sit on both sides of the switch to exponent form: decimal exponents 5 and
// -4 still print plainly, 6 and -5 do not.
TEST(FormatValue, FloatsInShortestForm) {
  EXPECT_EQ(FormatValue(123456.0), "123456");
  EXPECT_EQ(FormatValue(1234567.0), "1.234567e+06");
  EXPECT_EQ(FormatValue(0.0001), "0.0001");
  EXPECT_EQ(FormatValue(0.00001), "1e-05");
  EXPECT_EQ(FormatValue(-2.5), "-2.5");
}

// The last row is 3001.499999 ms and must stay 3001. Cutting the time to whole microseconds with
// rounding first would make it 3001.5, which then goes to the even 3002.
TEST(ElapsedMilliseconds, RoundsHalvesToEven) {
  using std::chrono::microseconds;
  using std::chrono::nanoseconds;
  struct Case {
    nanoseconds elapsed;
    std::string want;
  };
  const Case cases[] = {
      {microseconds(12500), "12ms"},
      {microseconds(13500), "14ms"},
      {microseconds(400), "0ms"},
      {microseconds(600), "1ms"},
      {microseconds(2500), "2ms"},
      {microseconds(1500), "2ms"},
      {nanoseconds(3'001'499'999), "3001ms"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPrintf("%.0fms", {ElapsedMilliseconds(c.elapsed)}), c.want) << c.elapsed.count();
  }
}

// Sets TZ for the life of the object. tzset follows each change so that the C library takes up the
// new zone. The environment belongs to the whole process, so two of these objects must not overlap
// in different threads.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (old_.empty()) {
      ::unsetenv("TZ");
    } else {
      ::setenv("TZ", old_.c_str(), 1);
    }
    ::tzset();
  }

 private:
  std::string old_;
};

TEST(FormatRFC3339Local, WholeSecondsAndLocalOffset) {
  // The extra 999 milliseconds are cut off, not rounded: all three results below still end in
  // second 20.
  const auto time =
      std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)) + std::chrono::milliseconds(999);
  {
    TimeZone utc("UTC0");
    EXPECT_EQ(FormatRFC3339Local(time), "2023-11-14T22:13:20Z");
  }
  {
    TimeZone east("XST-5:30");  // POSIX: five and a half hours ahead of UTC
    EXPECT_EQ(FormatRFC3339Local(time), "2023-11-15T03:43:20+05:30");
  }
  {
    // The sign in TZ is the reverse of the printed one: YST3 lies three hours behind UTC, so 22:13
    // becomes 19:13 with the offset -03:00.
    TimeZone west("YST3");
    EXPECT_EQ(FormatRFC3339Local(time), "2023-11-14T19:13:20-03:00");
  }
}

}  // namespace
}  // namespace wi::sdk::ostrix::trace
