/*
 * Checks dates and times at fixed character positions, reading digits into integers only to test
 * their ranges. IsDateTime hands the first ten characters to IsDate, then walks the time, the
 * optional fraction and the zone, which must use up the rest of the text.
 */
#include "platform/openapi/strfmt/rfc3339.h"

namespace wi::platform::openapi::strfmt {
namespace {

// Reads exactly n digits at text[pos] into value.
bool Digits(std::string_view text, std::size_t pos, std::size_t n, int& value) {
  if (pos + n > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, as it indexes the table; IsDate tests it before calling.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsDate(std::string_view text) {
  int year = 0, month = 0, day = 0;
  // The length is tested first, so that the fixed indexes stay inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day)) return false;
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(year, month);
}

bool IsDateTime(std::string_view text) {
  // Twenty is the shortest form: 10 for the date, 1 for "T", 8 for the time and 1 for "Z".
  if (text.size() < 20 || !IsDate(text.substr(0, 10))) return false;
  if (text[10] != 'T' && text[10] != 't') return false;
  int hour = 0, minute = 0, second = 0;
  if (!Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' ||
      !Digits(text, 17, 2, second)) {
    return false;
  }
  if (hour > 23 || minute > 59 || second > 59) return false;
  std::size_t pos = 19;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t start = ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    // In "12:30:05.Z" no digit follows the point, so pos has not moved from start.
    if (pos == start) return false;
  }
  // When nothing is left, pos equals the size and substr gives an empty view, which fails below.
  const std::string_view zone = text.substr(pos);
  if (zone == "Z" || zone == "z") return true;
  // The offset is two digits of hours, without a range of their own, and two
  // of minutes, as date-time values read and write them.
  int zone_hour = 0, zone_minute = 0;
  return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && Digits(zone, 1, 2, zone_hour) && zone[3] == ':' &&
         Digits(zone, 4, 2, zone_minute) && zone_minute <= 59;
}

}  // namespace wi::platform::openapi::strfmt
