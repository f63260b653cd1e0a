#pragma once
// The values a trace printer formats: texts, whole numbers, floating-point
// numbers and booleans, each printed in its usual text form.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wi::sdk::ostrix::trace {

class PrintValue {
 public:
  PrintValue(std::string_view text) : value_(std::string(text)) {}
  PrintValue(const char* text) : value_(std::string(text)) {}
  PrintValue(const std::string& text) : value_(text) {}
  PrintValue(std::string&& text) : value_(std::move(text)) {}
  PrintValue(bool b) : value_(b) {}
  PrintValue(int v) : value_(static_cast<std::int64_t>(v)) {}
  PrintValue(long v) : value_(static_cast<std::int64_t>(v)) {}
  PrintValue(long long v) : value_(static_cast<std::int64_t>(v)) {}
  PrintValue(unsigned v) : value_(static_cast<std::uint64_t>(v)) {}
  PrintValue(unsigned long v) : value_(static_cast<std::uint64_t>(v)) {}
  PrintValue(unsigned long long v) : value_(static_cast<std::uint64_t>(v)) {}
  PrintValue(double v) : value_(v) {}

  // A text of the program's own (a message with its colours), which a trace
  // on a terminal shows as it is rather than with its controls escaped.
  static PrintValue ProgramText(std::string_view text) {
    PrintValue value(text);
    value.program_text_ = true;
    return value;
  }

  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsProgramText() const { return program_text_; }
  const std::variant<std::string, std::int64_t, std::uint64_t, double, bool>& value() const { return value_; }

 private:
  std::variant<std::string, std::int64_t, std::uint64_t, double, bool> value_;
  bool program_text_ = false;
};

using PrintValues = std::vector<PrintValue>;

// The default text form of one value: texts as they are, numbers in decimal
// (floating-point numbers in shortest %g form, e.g. 1e+06), true/false.
std::string FormatValue(const PrintValue& value);

// Values one after another, a blank between two neighbours when neither is text.
std::string FormatPrint(const PrintValues& values);

// Values separated by single blanks, followed by a newline.
std::string FormatPrintln(const PrintValues& values);

// printf-style formatting with Go's verbs for these values: %v and %T for all;
// %t for booleans; %b %c %d %o %O %q %x %X %U for whole numbers; %b %e %E %f
// %F %g %G %x %X for floating-point numbers; %s %q %x %X for texts; the flags
// + - # blank and 0, widths and precisions (also given as *). A verb that does
// not suit its value gives "%!d(string=text)", a verb without a value
// "%!v(MISSING)", values left over "%!(EXTRA ...)" as Go's fmt does. The values
// are never read as formats themselves.
std::string FormatPrintf(std::string_view format, const PrintValues& values);

}  // namespace wi::sdk::ostrix::trace
