/*
 * Converts between date-time text, calendar fields and Unix seconds. Parse walks the text with a
 * DateTimeScanner, checks the ranges and hands the fields to FromCivil, which stores them
 * unchecked; FromUnix gets its fields from CivilFromDays. String writes the fields as stored, and
 * UnixSeconds applies the offset only when an instant is needed. The day arithmetic uses years
 * that start in March, which puts the leap day at the very end of a year.
 */
#include "models/date_time_value.h"

#include <cstdio>

namespace wi::models {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  // Rounds down for negative years too, where plain division would round towards zero: y = -1
  // gives -400 / 400 = -1.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March: the month part is 0 for March, 31 for April and 61 for May.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the length of 400 years, and 719468 the days from 0000-03-01 to 1970-01-01. For
  // 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 =
  // 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing, so that the last day of the era stays in its own
  // year: doe 146096 gives 145999 / 365 = 399, where a bare division would give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Walks the text along the layout's elements; each step is false where the
// text leaves the form.
class DateTimeScanner {
 public:
  explicit DateTimeScanner(std::string_view text) : rest_(text) {}

  // Consumes exactly the given count of digits, or nothing on failure, when value may hold a
  // partial number.
  bool Number(int digits, int& value) {
    if (rest_.size() < static_cast<std::size_t>(digits)) return false;
    value = 0;
    for (int i = 0; i < digits; ++i) {
      const char c = rest_[static_cast<std::size_t>(i)];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    rest_.remove_prefix(static_cast<std::size_t>(digits));
    return true;
  }

  bool Literal(char c) {
    if (rest_.empty() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // An optional fraction of one to nine digits, as nanoseconds; a comma may
  // stand for the full stop, as RFC 3339's ISO 8601 base allows.
  bool Fraction(int& nanosecond) {
    nanosecond = 0;
    // A mark with no digit after it is left unread and counts as no fraction, so "05.Z" then fails
    // in Zone.
    if (rest_.size() < 2 || (rest_[0] != '.' && rest_[0] != ',') || rest_[1] < '0' || rest_[1] > '9') return true;
    std::size_t n = 1;
    while (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9') ++n;
    const std::size_t digits = n - 1;
    if (digits > 9) return false;
    for (std::size_t i = 1; i < n; ++i) nanosecond = nanosecond * 10 + (rest_[i] - '0');
    // Scales to nanoseconds: ".25" has two digits, so 25 is multiplied by 10 seven times, giving
    // 250000000.
    for (std::size_t i = digits; i < 9; ++i) nanosecond *= 10;
    rest_.remove_prefix(n);
    return true;
  }

  bool Zone(int& offset_minutes) {
    offset_minutes = 0;
    if (!rest_.empty() && rest_.front() == 'Z') {
      rest_.remove_prefix(1);
      return true;
    }
    // The colon must be checked here, because it is dropped unread between the two numbers below.
    if (rest_.size() < 6 || (rest_[0] != '+' && rest_[0] != '-') || rest_[3] != ':') return false;
    const bool negative = rest_[0] == '-';
    rest_.remove_prefix(1);
    int hours = 0, minutes = 0;
    if (!Number(2, hours)) return false;
    rest_.remove_prefix(1);
    if (!Number(2, minutes)) return false;
    // The forms set no range for the offset's two-digit hours (+24:00 is read
    // and written back as it stands); minutes past 59 would be written back as
    // another text, which would not read again.
    if (minutes > 59) return false;
    offset_minutes = (negative ? -1 : 1) * (hours * 60 + minutes);
    return true;
  }

  bool End() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace

DateTimeValue DateTimeValue::FromCivil(int year, int month, int day, int hour, int minute, int second, int nanosecond,
                                       int offset_minutes) {
  DateTimeValue v;
  v.year_ = year;
  v.month_ = month;
  v.day_ = day;
  v.hour_ = hour;
  v.minute_ = minute;
  v.second_ = second;
  v.nanosecond_ = nanosecond;
  v.offset_minutes_ = offset_minutes;
  return v;
}

DateTimeValue DateTimeValue::FromUnix(std::int64_t seconds, int nanosecond) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division rounds towards zero, so a time before 1970 borrows a day: -1 gives day 0 and rest -1,
  // which become day -1 and rest 86399, or 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  std::int64_t year = 0;
  int month = 0, day = 0;
  CivilFromDays(days, year, month, day);
  return FromCivil(static_cast<int>(year), month, day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                   static_cast<int>(rest % 60), nanosecond, 0);
}

Result<DateTimeValue> DateTimeValue::Parse(std::string_view text) {
  if (text.empty()) return FromUnix(0);
  DateTimeScanner scan(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, nanosecond = 0, offset = 0;
  // The order matters: && stops at the first failure, so DaysIn, which indexes an array by month,
  // sees only months 1 to 12.
  const bool ok = scan.Number(4, year) && scan.Literal('-') && scan.Number(2, month) && scan.Literal('-') &&
                  scan.Number(2, day) && scan.Literal('T') && scan.Number(2, hour) && scan.Literal(':') &&
                  scan.Number(2, minute) && scan.Literal(':') && scan.Number(2, second) && scan.Fraction(nanosecond) &&
                  scan.Zone(offset) && scan.End() && month >= 1 && month <= 12 && day >= 1 &&
                  day <= DaysIn(year, month) && hour <= 23 && minute <= 59 && second <= 59;
  // The text is never quoted: it may be a secret in the wrong field, and of any length.
  if (!ok) return platform::errors::Fail(std::string("parsing time: not of the form ") + std::string(kDateTimeForm));
  return FromCivil(year, month, day, hour, minute, second, nanosecond, offset);
}

std::string DateTimeValue::String() const {
  char buf[64];
  const int year_abs = year_ < 0 ? -year_ : year_;
  // Integer division truncates, so 999999999 nanoseconds print as 999 and do not carry into the
  // seconds.
  int n = std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02dT%02d:%02d:%02d.%03d", year_ < 0 ? "-" : "", year_abs, month_,
                        day_, hour_, minute_, second_, nanosecond_ / 1000000);
  std::string text(buf, static_cast<std::size_t>(n));
  if (offset_minutes_ == 0) {
    text += 'Z';
  } else {
    // The sign is split off because both -330 / 60 and -330 % 60 are negative; 330 gives 05 and
    // 30.
    const int magnitude = offset_minutes_ < 0 ? -offset_minutes_ : offset_minutes_;
    n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset_minutes_ < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

// The stored fields are local time, ahead of UTC by the offset, so it is subtracted:
// 1970-01-01T01:00:00+01:00 is 3600 - 3600 = 0.
std::int64_t DateTimeValue::UnixSeconds() const {
  return DaysFromCivil(year_, month_, day_) * 86400 + hour_ * 3600 + minute_ * 60 + second_ -
         static_cast<std::int64_t>(offset_minutes_) * 60;
}

// UnixSeconds ignores the fraction, hence the separate test of the nanoseconds.
bool DateTimeValue::IsZero() const { return nanosecond_ == 0 && UnixSeconds() == DateTimeValue().UnixSeconds(); }

}  // namespace wi::models
