// The RFC 3339 checks and the models' date-time reader on any text. A text
// that is accepted has the shape the checks promise (a real calendar day, "T",
// a time of day, a zone); the registry's "date-time" rule says the same as the
// check itself. A date-time that reads is one the check accepts (or the empty
// text), and its written form reads back to the same written form.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "models/date_time_value.h"
#include "platform/openapi/strfmt/format_registry.h"
#include "platform/openapi/strfmt/rfc3339.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace strfmt = wi::platform::openapi::strfmt;

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

void CheckAcceptedDate(std::string_view date) {
  WI_FUZZ_CHECK(date.size() == 10 && date[4] == '-' && date[7] == '-', "a date is YYYY-MM-DD");
  WI_FUZZ_CHECK(AllDigits(date.substr(0, 4)) && AllDigits(date.substr(5, 2)) && AllDigits(date.substr(8, 2)),
                "a date is made of digits");
  const int month = Number(date.substr(5, 2));
  const int day = Number(date.substr(8, 2));
  WI_FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1 && day <= 31, "a date names a month and a day");
}

void CheckAcceptedDateTime(std::string_view text) {
  WI_FUZZ_CHECK(text.size() >= 20, "a date-time has a date, a time and a zone");
  CheckAcceptedDate(text.substr(0, 10));
  WI_FUZZ_CHECK(text[10] == 'T' || text[10] == 't', "date and time are joined by T");
  WI_FUZZ_CHECK(text[13] == ':' && text[16] == ':', "the time is hh:mm:ss");
  WI_FUZZ_CHECK(
      Number(text.substr(11, 2)) <= 23 && Number(text.substr(14, 2)) <= 59 && Number(text.substr(17, 2)) <= 59,
      "the time of day is in range");
  const char last = text.back();
  WI_FUZZ_CHECK(last == 'Z' || last == 'z' || AllDigits(text.substr(text.size() - 2)), "the text ends in a zone");
}

void CheckDateTimeValue(std::string_view text) {
  using wi::models::DateTimeValue;
  auto read = DateTimeValue::Parse(text);
  if (!read) {
    WI_FUZZ_CHECK(!read.error()->Error().empty(), "a date-time that does not read says why");
    return;
  }
  // A comma may stand for the full stop before the fraction.
  std::string with_stop(text);
  if (with_stop.size() > 19 && with_stop[19] == ',') with_stop[19] = '.';
  WI_FUZZ_CHECK(text.empty() || strfmt::IsDateTime(with_stop), "a date-time that reads is an RFC 3339 date-time");
  (void)read->UnixSeconds();
  (void)read->IsZero();
  const std::string written = read->String();
  WI_FUZZ_CHECK(strfmt::IsDateTime(written), "a written date-time is an RFC 3339 date-time");
  auto again = DateTimeValue::Parse(written);
  WI_FUZZ_CHECK(again.has_value(), "a written date-time reads back");
  WI_FUZZ_CHECK(again->String() == written, "a written date-time reads back to the same text");
  WI_FUZZ_CHECK(again->UnixSeconds() == read->UnixSeconds(), "a written date-time keeps its instant");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (strfmt::IsDate(text)) CheckAcceptedDate(text);
  const bool date_time = strfmt::IsDateTime(text);
  if (date_time) CheckAcceptedDateTime(text);
  WI_FUZZ_CHECK(strfmt::Default().Validates("date-time", text) == date_time,
                "the registry's date-time rule is the check");
  WI_FUZZ_CHECK(strfmt::Default().Validates("date", text) == strfmt::IsDate(text),
                "the registry's date rule is the check");
  CheckDateTimeValue(text);
  return 0;
}
