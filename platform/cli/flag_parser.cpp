/*
 * Turns command-line words into flag values and positional arguments. ReorderFlagsFirst prepares
 * words whose flags follow arguments. ParseFlags then makes one entry per declared flag, finds it
 * by any of its names, converts the text according to the flag's kind and records the name used.
 * CheckSingleForm reads those recorded names, so it needs the entries ParseFlags has filled. Bad
 * input comes back as an error value beside the flags read so far.
 */
#include "platform/cli/flag_parser.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/text/ascii/ascii.h"

namespace wi::platform::cli {

namespace errors = platform::errors;

namespace {

using text::ascii::EqualFold;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text is [digits][.digits][(e|E)[+|-]digits] with at least one mantissa digit.
bool IsDecimalNotation(std::string_view text) {
  std::size_t i = 0;
  // Counts digits on both sides of the point together, so "5." and ".5" pass while "." does not.
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent_start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // An exponent mark needs at least one digit after it, which rejects "1e" and "1e+".
    if (i == exponent_start) return false;
  }
  // Leftover characters, such as the second point in "1.2.3", make the whole text invalid.
  return i == text.size();
}

// Reads decimal notation independently of the process locale.
double ReadNumber(const std::string& text, bool& overflow) {
#ifdef _WIN32
  static const _locale_t c_locale = _create_locale(LC_ALL, "C");
  errno = 0;
  const double value = _strtod_l(text.c_str(), nullptr, c_locale);
#else
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  // strtod reports range errors through errno but does not clear it on success, so an old ERANGE
  // must be removed first.
  errno = 0;
  const double value = strtod_l(text.c_str(), nullptr, c_locale);
#endif
  // ERANGE is also set on underflow. Requiring infinity as well lets "1e-400" read as zero while
  // "1e999" counts as overflow.
  overflow = errno == ERANGE && std::isinf(value);
  return value;
}

// The returned pointer refers into values, so it holds only while that vector is not resized. Null
// means no flag has the name.
ParsedCommandLine::FlagValue* Lookup(std::vector<ParsedCommandLine::FlagValue>& values, std::string_view name) {
  for (auto& value : values) {
    for (const std::string& flag_name : FlagNames(value.flag)) {
      if (flag_name == name) return &value;
    }
  }
  return nullptr;
}

// Keeps each name once, in order of first use, so repeating a flag under the same name does not
// look like two forms.
void NoteGiven(ParsedCommandLine::FlagValue& value, const std::string& name) {
  for (const std::string& given : value.names_given) {
    if (given == name) return;
  }
  value.names_given.push_back(name);
}

}  // namespace

std::optional<bool> ParseBool(std::string_view text) {
  for (std::string_view yes : {"1", "t", "T", "TRUE", "true", "True"}) {
    if (text == yes) return true;
  }
  for (std::string_view no : {"0", "f", "F", "FALSE", "false", "False"}) {
    if (text == no) return false;
  }
  return std::nullopt;
}

std::optional<double> ParseDecimal(std::string_view text) {
  // Tested before the sign is removed, so "nan" takes no sign and "+nan" is rejected further down.
  if (EqualFold(text, "nan")) return std::numeric_limits<double>::quiet_NaN();
  bool negative = false;
  std::string_view rest = text;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  if (EqualFold(rest, "inf") || EqualFold(rest, "infinity")) {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  // Must come before ReadNumber, since strtod alone would also accept leading blanks, hexadecimal
  // and trailing text.
  if (!IsDecimalNotation(rest)) return std::nullopt;
  bool overflow = false;
  const double value = ReadNumber(std::string(rest), overflow);
  if (overflow) return std::nullopt;
  return negative ? -value : value;
}

FlagParse ParseFlags(const std::vector<Flag>& flags, const std::vector<std::string>& words) {
  FlagParse result;
  for (const Flag& flag : flags) result.flags.push_back(ParsedCommandLine::FlagValue{flag, false, "", 0, {}});

  std::size_t at = 0;
  // Ends parsing with the words from at onwards as args. A syntax error occurs before at advances,
  // so the bad word stays in args; later errors leave out the flag word and any separate value
  // already taken.
  auto fail = [&](std::string text) {
    result.parse_error = errors::New(std::move(text));
    result.args.assign(words.begin() + static_cast<std::ptrdiff_t>(std::min(at, words.size())), words.end());
    return result;
  };

  while (at < words.size()) {
    const std::string& word = words[at];
    if (word.size() < 2 || word[0] != '-') break;  // a positional argument (a lone "-" too)
    std::size_t dashes = 1;
    if (word[1] == '-') {
      dashes = 2;
      if (word.size() == 2) {  // "--" ends the flags
        ++at;
        break;
      }
    }
    std::string name = word.substr(dashes);
    if (name.empty() || name[0] == '-' || name[0] == '=') return fail("bad flag syntax: " + word);
    // Advancing here makes at point to a possible separate value, and past the flag word if a
    // later check fails.
    ++at;
    std::optional<std::string> value;
    // Only the first "=" splits, so "--name=a=b" gives "a=b". "--name=" gives an empty value,
    // which differs from having none.
    if (const auto equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.erase(equals);
    }
    ParsedCommandLine::FlagValue* target = Lookup(result.flags, name);
    if (target == nullptr) return fail("flag provided but not defined: -" + name);
    if (target->flag.Kind == FlagKind::Bool) {
      bool on = true;
      if (value) {
        auto parsed = ParseBool(*value);
        if (!parsed) return fail("invalid boolean value \"" + *value + "\" for -" + name);
        on = *parsed;
      }
      target->bool_value = on;
    } else {
      if (!value) {
        if (at >= words.size()) return fail("flag needs an argument: -" + name);
        // The next word is taken whatever it looks like: "--name --json" sets name to "--json".
        value = words[at++];
      }
      if (target->flag.Kind == FlagKind::String) {
        target->string_value = *value;
      } else {
        auto parsed = ParseDecimal(*value);
        if (!parsed) return fail("invalid value \"" + *value + "\" for flag -" + name);
        target->decimal_value = *parsed;
      }
    }
    // Reached only after the value was accepted, so a rejected value does not mark the flag as
    // given.
    NoteGiven(*target, name);
  }
  result.args.assign(words.begin() + static_cast<std::ptrdiff_t>(at), words.end());
  return result;
}

error CheckSingleForm(const std::vector<ParsedCommandLine::FlagValue>& flags) {
  for (const auto& value : flags) {
    std::vector<std::string> given;
    // Walking the declared names on the outside fixes the order in the message, whichever form was
    // typed first.
    for (const std::string& name : FlagNames(value.flag)) {
      for (const std::string& seen : value.names_given) {
        if (seen == name) given.push_back(name);
      }
    }
    if (given.size() >= 2) {
      return errors::New("Cannot use two forms of the same flag: " + given[0] + " " + given[1]);
    }
  }
  return nullptr;
}

}  // namespace wi::platform::cli

namespace wi::platform::cli {

std::vector<std::string> ReorderFlagsFirst(const std::vector<std::string>& words) {
  std::size_t first_flag = words.size();
  std::size_t terminator = words.size();
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--") {
      terminator = i;
      break;
    }
    if (words[i] != "-" && !words[i].empty() && words[i][0] == '-' && first_flag == words.size()) first_flag = i;
  }
  // Covers both no flag at all and flags that appear only after "--", because the scan stops at
  // the terminator.
  if (first_flag == words.size()) return words;
  // For "A --json -- -B", first_flag is 1 and terminator is 2: "--json" is copied first, then "A",
  // then "--" and "-B".
  std::vector<std::string> ordered(words.begin() + static_cast<std::ptrdiff_t>(first_flag),
                                   words.begin() + static_cast<std::ptrdiff_t>(terminator));
  ordered.insert(ordered.end(), words.begin(), words.begin() + static_cast<std::ptrdiff_t>(first_flag));
  ordered.insert(ordered.end(), words.begin() + static_cast<std::ptrdiff_t>(terminator), words.end());
  return ordered;
}

}  // namespace wi::platform::cli
