/*
 * Pins the date-time rule with a table of accepted and refused texts, then the registry's handling
 * of names, both in the shared default registry and in one filled by the test itself.
 */
#include "platform/openapi/strfmt/format_registry.h"

#include <gtest/gtest.h>

#include "platform/openapi/strfmt/rfc3339.h"

namespace wi::platform::openapi::strfmt {
namespace {

// Several rows differ in one detail to mark a limit. 1900 divides by 100 but not by 400 and so has
// no 29 February, while 2000 has one. Offset hours are free, so +24:00 and -99:59 pass, but -23:60
// fails on its minutes.
TEST(IsDateTimeTest, Rfc3339Rule) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"2019-03-01T12:30:05.000Z", true},
      {"2019-03-01T12:30:05Z", true},
      {"2019-03-01t12:30:05.123456789z", true},
      {"2019-03-01T12:30:05.123+02:00", true},
      {"0000-01-01T00:00:00.000Z", true},
      {"0001-01-01T00:00:00.000Z", true},
      {"9999-12-31T23:59:59.999-23:59", true},
      {"2020-02-29T00:00:00Z", true},
      {"2019-02-29T00:00:00Z", false},
      {"1900-02-29T00:00:00Z", false},
      {"2000-02-29T00:00:00Z", true},
      {"2019-04-31T00:00:00Z", false},
      {"2019-13-01T00:00:00Z", false},
      {"2019-03-01T24:00:00Z", false},
      {"2019-03-01T12:60:00Z", false},
      {"2019-03-01T12:30:60Z", false},
      {"2019-03-01 12:30:05Z", false},
      {"2019-03-01T12:30:05", false},
      {"2019-03-01T12:30:05.Z", false},
      {"2019-03-01T12:30:05+0200", false},
      {"2019-03-01T12:30:05+24:00", true},
      {"2019-03-01T12:30:05.5-99:59", true},
      {"2019-03-01T12:30:05-23:60", false},
      {"2019-03-01T12:30:05+2a:00", false},
      {"", false},
      {"2019-03-01", false},
  };
  // Streaming the text names the failing row, and EXPECT lets the remaining rows run.
  for (const auto& c : cases) EXPECT_EQ(IsDateTime(c.text), c.ok) << c.text;
}

TEST(FormatRegistryTest, NamesIgnoreDashesAndUnknownNamesFail) {
  const FormatRegistry& formats = Default();
  EXPECT_TRUE(formats.ContainsName("date-time"));
  EXPECT_TRUE(formats.ContainsName("datetime"));
  EXPECT_TRUE(formats.Validates("date-time", "2019-03-01T12:30:05Z"));
  EXPECT_FALSE(formats.Validates("date-time", "yesterday"));
  EXPECT_FALSE(formats.ContainsName("uuid"));
  EXPECT_FALSE(formats.Validates("uuid", "x"));

  // A new registry starts empty and takes nothing from the default one, so "date-time" is unknown
  // here.
  FormatRegistry own;
  own.Add("upper-case", [](std::string_view t) { return !t.empty() && t[0] >= 'A' && t[0] <= 'Z'; });
  EXPECT_TRUE(own.Validates("uppercase", "Abc"));
  EXPECT_FALSE(own.ContainsName("date-time"));
}

}  // namespace
}  // namespace wi::platform::openapi::strfmt
