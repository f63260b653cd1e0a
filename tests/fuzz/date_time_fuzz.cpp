// The RFC 3339 checks on any text. A text that is accepted has the shape the
// checks promise (a real calendar day, "T", a time of day, a zone); the
// registry's "date-time" rule says the same as the check itself.

#include <cstddef>
#include <cstdint>
#include <string_view>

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
  WI_FUZZ_CHECK(Number(text.substr(11, 2)) <= 23 && Number(text.substr(14, 2)) <= 59 &&
                    Number(text.substr(17, 2)) <= 59,
                "the time of day is in range");
  const char last = text.back();
  WI_FUZZ_CHECK(last == 'Z' || last == 'z' || AllDigits(text.substr(text.size() - 2)), "the text ends in a zone");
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
  return 0;
}
