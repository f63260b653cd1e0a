#include "sdk/ostrix/trace/print_value.h"

#include <gtest/gtest.h>

#include <chrono>

#include "sdk/ostrix/trace/trace_time.h"

namespace wi::sdk::ostrix::trace {
namespace {

TEST(FormatPrintf, VerbsAndGoStyleComplaints) {
  struct Case {
    std::string format;
    PrintValues values;
    std::string want;
  };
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

TEST(FormatPrintf, ValuesAreNeverReadAsFormats) {
  EXPECT_EQ(FormatPrintf("%s", {"50%s {{.X}} %d"}), "50%s {{.X}} %d");
}

TEST(FormatPrint, BlanksOnlyBetweenNonTextNeighbours) {
  EXPECT_EQ(FormatPrint({"a", "b", 1, 2, "c", 3}), "ab1 2c3");
  EXPECT_EQ(FormatPrintln({"a", "b", 1}), "a b 1\n");
  EXPECT_EQ(FormatPrintln({}), "\n");
}

TEST(FormatValue, FloatsInShortestForm) {
  EXPECT_EQ(FormatValue(123456.0), "123456");
  EXPECT_EQ(FormatValue(1234567.0), "1.234567e+06");
  EXPECT_EQ(FormatValue(0.0001), "0.0001");
  EXPECT_EQ(FormatValue(0.00001), "1e-05");
  EXPECT_EQ(FormatValue(-2.5), "-2.5");
}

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

class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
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
  const auto time = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)) +
                    std::chrono::milliseconds(999);
  {
    TimeZone utc("UTC0");
    EXPECT_EQ(FormatRFC3339Local(time), "2023-11-14T22:13:20Z");
  }
  {
    TimeZone east("XST-5:30");  // POSIX: five and a half hours ahead of UTC
    EXPECT_EQ(FormatRFC3339Local(time), "2023-11-15T03:43:20+05:30");
  }
  {
    TimeZone west("YST3");
    EXPECT_EQ(FormatRFC3339Local(time), "2023-11-14T19:13:20-03:00");
  }
}

}  // namespace
}  // namespace wi::sdk::ostrix::trace
