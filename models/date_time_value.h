#pragma once
// DateTimeValue: the date-time of every model, an instant kept with the UTC
// offset it was read with. Its initial value, the zero date-time, is
// 0001-01-01T00:00:00 UTC. Written as YYYY-MM-DDThh:mm:ss.fff followed by "Z"
// or the offset, with exactly three fraction digits, truncated.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/errors/error.h"

namespace wi::models {

// The form a date-time text must have, as error texts name it.
inline constexpr std::string_view kDateTimeForm = R"("2006-01-02T15:04:05.999999999Z07:00")";

class DateTimeValue {
 public:
  DateTimeValue() = default;  // the zero date-time

  // A civil date and time at the given UTC offset (in minutes east of UTC).
  // The fields must be in range; Parse is the checked way in.
  static DateTimeValue FromCivil(int year, int month, int day, int hour, int minute, int second, int nanosecond = 0,
                                 int offset_minutes = 0);
  // The UTC date-time of a count of seconds since 1970-01-01T00:00:00Z.
  static DateTimeValue FromUnix(std::int64_t seconds, int nanosecond = 0);

  // Reads a JSON string's text: the empty text is the Unix epoch; otherwise an
  // RFC 3339 date-time with upper-case T and Z, hh:mm:ss, an optional fraction
  // of one to nine digits and Z or +hh:mm / -hh:mm. A text outside the form
  // fails with an error that names the form, never the text.
  static Result<DateTimeValue> Parse(std::string_view text);

  // The written form, e.g. 2019-03-01T12:30:05.123+02:00.
  std::string String() const;

  // Whether this is the zero date-time's instant (whatever the offset).
  bool IsZero() const;

  // Seconds since the Unix epoch of the instant.
  std::int64_t UnixSeconds() const;

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }
  int Nanosecond() const { return nanosecond_; }
  int OffsetMinutes() const { return offset_minutes_; }

  friend bool operator==(const DateTimeValue&, const DateTimeValue&) = default;

 private:
  int year_ = 1;
  int month_ = 1;
  int day_ = 1;
  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
  int nanosecond_ = 0;
  int offset_minutes_ = 0;
};

}  // namespace wi::models
