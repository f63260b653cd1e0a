/*
 * Checks date-time parsing and writing together: accepted texts against their exact output,
 * refused texts against one fixed error, then the zero value and instants with known second
 * counts. The first two tests loop over lists of texts, while the last uses single values.
 */
#include "models/date_time_value.h"

#include <gtest/gtest.h>

#include "platform/openapi/strfmt/rfc3339.h"

namespace wi::models {
namespace {

TEST(DateTimeValueTest, ReadFormsAreWrittenBackWithThreeTruncatedDigitsAndTheirOffset) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"2019-03-01T12:30:05Z", "2019-03-01T12:30:05.000Z"},
      {"2019-03-01T12:30:05.123456789+02:00", "2019-03-01T12:30:05.123+02:00"},
      {"2019-03-01T12:30:05.123456Z", "2019-03-01T12:30:05.123Z"},
      {"2019-03-01T12:30:05.999Z", "2019-03-01T12:30:05.999Z"},
      {"2019-03-01T12:30:05.9999-05:30", "2019-03-01T12:30:05.999-05:30"},
      {"2019-03-01T12:30:05.1Z", "2019-03-01T12:30:05.100Z"},
      {"2019-03-01T12:30:05+00:00", "2019-03-01T12:30:05.000Z"},
      {"2019-03-01T12:30:05-00:00", "2019-03-01T12:30:05.000Z"},
      {"2020-02-29T23:59:59Z", "2020-02-29T23:59:59.000Z"},
      {"", "1970-01-01T00:00:00.000Z"},
      // A comma before the fraction; offsets beyond a day's hours.
      {"2019-03-01T12:30:05,123Z", "2019-03-01T12:30:05.123Z"},
      {"2019-03-01T12:30:05,123456+01:00", "2019-03-01T12:30:05.123+01:00"},
      {"2019-03-01T12:30:05,5-01:00", "2019-03-01T12:30:05.500-01:00"},
      {"2019-03-01T12:30:05+24:00", "2019-03-01T12:30:05.000+24:00"},
      {"2019-03-01T12:30:05.25+99:59", "2019-03-01T12:30:05.250+99:59"},
  };
  for (const auto& c : cases) {
    auto v = DateTimeValue::Parse(c.in);
    // Leaves the test at the first refused text, since v then holds no value for the lines below.
    ASSERT_TRUE(v.has_value()) << c.in << ": " << v.error()->Error();
    EXPECT_EQ(v->String(), c.out) << c.in;
    // The written text must itself pass the strfmt check, even with offsets such as +99:59.
    EXPECT_TRUE(platform::openapi::strfmt::IsDateTime(v->String())) << c.in;
  }
}

TEST(DateTimeValueTest, TextsOutsideTheFormsFailNamingTheFormOnly) {
  const std::string expected = R"(parsing time: not of the form "2006-01-02T15:04:05.999999999Z07:00")";
  // A valid date-time with 1048576 characters after it, so that only the check for the end of the
  // text can refuse it.
  const std::string long_text = "2019-03-01T12:30:05Z" + std::string(1 << 20, 'x');
  // Among these, .1234567891 has ten fraction digits, 2019 has no 29 February, and -23:60 has
  // minutes past 59.
  for (const std::string& in :
       {std::string("2019-03-01 12:30:05Z"), std::string("2019-03-01T12:30:05"), std::string("2019-03-01t12:30:05Z"),
        std::string("2019-03-01T12:30:05z"), std::string("2019-03-01T12:30:05.1234567891Z"),
        std::string("2019-02-29T12:30:05Z"), std::string("2019-13-01T12:30:05Z"), std::string("2019-03-01T24:30:05Z"),
        std::string("2019-03-01T12:30:05Zjunk"), std::string("2019-03-01T12:30:05+2:00"),
        std::string("2019-03-01T12:30:05-23:60"), std::string("2019-03-01T12:30:05;123Z"), std::string("yesterday"),
        std::string("tok-SECRET-7f3a"), long_text}) {
    auto v = DateTimeValue::Parse(in);
    // Shows 40 characters at most, which keeps the very long text out of the failure message.
    ASSERT_FALSE(v.has_value()) << in.substr(0, 40);
    EXPECT_EQ(v.error()->Error(), expected) << in.substr(0, 40);
  }
}

TEST(DateTimeValueTest, ZeroValueAndInstants) {
  const DateTimeValue zero;
  EXPECT_EQ(zero.String(), "0001-01-01T00:00:00.000Z");
  EXPECT_TRUE(zero.IsZero());
  // 02:00 at +02:00 is midnight UTC, the same instant as the zero value.
  EXPECT_TRUE(DateTimeValue::Parse("0001-01-01T02:00:00+02:00")->IsZero());
  EXPECT_FALSE(DateTimeValue::Parse("0001-01-01T00:00:00.001Z")->IsZero());
  EXPECT_EQ(DateTimeValue::Parse("1970-01-01T01:00:00+01:00")->UnixSeconds(), 0);
  // 1551443405 is 17956 days and 45005 seconds, and 45005 seconds are 12:30:05.
  EXPECT_EQ(DateTimeValue::FromUnix(1551443405, 123000000).String(), "2019-03-01T12:30:05.123Z");
  EXPECT_EQ(DateTimeValue::FromUnix(-1).String(), "1969-12-31T23:59:59.000Z");
}

}  // namespace
}  // namespace wi::models
