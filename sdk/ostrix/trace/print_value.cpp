#include "sdk/ostrix/trace/print_value.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/text/format/format.h"

namespace wi::sdk::ostrix::trace {
namespace {

std::string TypeName(const PrintValue& value) {
  switch (value.value().index()) {
    case 0: return "string";
    case 1: return "int";
    case 2: return "uint";
    case 3: return "float64";
    default: return "bool";
  }
}

std::string BadVerb(char verb, const PrintValue& value) {
  return std::string("%!") + verb + "(" + TypeName(value) + "=" + FormatValue(value) + ")";
}

std::string FormatVerb(char verb, int precision, const PrintValue& value) {
  const auto& v = value.value();
  switch (verb) {
    case 'v':
      if (precision >= 0 && std::holds_alternative<double>(v)) break;
      return FormatValue(value);
    case 's':
      if (value.IsText()) return std::get<std::string>(v);
      return BadVerb(verb, value);
    case 'q':
      if (value.IsText()) return platform::text::format::Quote(std::get<std::string>(v));
      return BadVerb(verb, value);
    case 'd':
      if (std::holds_alternative<std::int64_t>(v) || std::holds_alternative<std::uint64_t>(v)) {
        return FormatValue(value);
      }
      return BadVerb(verb, value);
    case 'f':
      break;
    default:
      return BadVerb(verb, value);
  }
  // %f and %.Nf: fixed notation, six digits by default, rounded to nearest
  // with exact halves going to the even neighbour.
  if (!std::holds_alternative<double>(v)) return BadVerb(verb, value);
  double d = std::get<double>(v);
  if (std::isnan(d) || std::isinf(d)) return FormatValue(value);
  int digits = precision < 0 ? 6 : precision;
  std::string out(400 + static_cast<std::size_t>(digits), '\0');
  auto end = std::to_chars(out.data(), out.data() + out.size(), d, std::chars_format::fixed, digits);
  out.resize(static_cast<std::size_t>(end.ptr - out.data()));
  return out;
}

}  // namespace

std::string FormatValue(const PrintValue& value) {
  const auto& v = value.value();
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (auto* u = std::get_if<std::uint64_t>(&v)) return std::to_string(*u);
  if (auto* d = std::get_if<double>(&v)) return platform::text::format::Float(*d);
  return std::get<bool>(v) ? "true" : "false";
}

std::string FormatPrint(const PrintValues& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0 && !values[i - 1].IsText() && !values[i].IsText()) out += ' ';
    out += FormatValue(values[i]);
  }
  return out;
}

std::string FormatPrintln(const PrintValues& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ' ';
    out += FormatValue(values[i]);
  }
  out += '\n';
  return out;
}

std::string FormatPrintf(std::string_view format, const PrintValues& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 >= format.size()) {
      out += "%!(NOVERB)";
      break;
    }
    int precision = -1;
    std::size_t j = i + 1;
    if (format[j] == '.') {
      precision = 0;
      ++j;
      while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
        precision = precision * 10 + (format[j] - '0');
        ++j;
      }
      if (j >= format.size()) {
        out += "%!(NOVERB)";
        break;
      }
    }
    char verb = format[j];
    i = j;
    if (verb == '%') {
      out += '%';
      continue;
    }
    if (next >= values.size()) {
      out += std::string("%!") + verb + "(MISSING)";
      continue;
    }
    out += FormatVerb(verb, precision, values[next++]);
  }
  if (next < values.size()) {
    out += "%!(EXTRA ";
    for (std::size_t k = next; k < values.size(); ++k) {
      if (k > next) out += ", ";
      out += TypeName(values[k]) + "=" + FormatValue(values[k]);
    }
    out += ")";
  }
  return out;
}

}  // namespace wi::sdk::ostrix::trace
