#pragma once
// Parses words against a list of flags with the usual flag syntax: "-name" or
// "--name"; a value after a blank or after "="; a bool flag takes no separate
// value, only "=true"/"=false" and the like (1, 0, t, f, T, F, TRUE, FALSE,
// True, False); a decimal value is a floating-point number; the last
// occurrence of a flag wins. A lone "--" ends the flags and is dropped;
// parsing stops at the first word that is neither a flag nor a flag's value,
// and that word and all after it are the positional arguments.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/flag.h"
#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"

namespace wi::platform::cli {

struct FlagParse {
  std::vector<ParsedCommandLine::FlagValue> flags;  // one per flag, in the order declared
  std::vector<std::string> args;                    // the positional arguments
  error parse_error;                                // the first syntax or value error, or null
};

// Parses words; on an error, flags keep the values set before it.
FlagParse ParseFlags(const std::vector<Flag>& flags, const std::vector<std::string>& words);

// "Cannot use two forms of the same flag: A B" when one flag was given under
// two of its names (A and B in the order of the flag's names), else null.
error CheckSingleForm(const std::vector<ParsedCommandLine::FlagValue>& flags);

// A decimal flag's value: decimal notation with an optional sign, fraction
// and exponent, or inf, infinity, nan (any case); out of range is no value.
std::optional<double> ParseDecimal(std::string_view text);

// A bool flag's value.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace wi::platform::cli

namespace wi::platform::cli {

// The order in which a command's words are parsed: when a word that begins
// with "-" (a lone "-" does not count) comes before any "--", the words from
// the first such word up to the "--" (or the end) come first, then the words
// that stood before it, then the "--" and everything after it. Otherwise the
// words stay as they are. So "ID --json" parses like "--json ID".
std::vector<std::string> ReorderFlagsFirst(const std::vector<std::string>& words);

}  // namespace wi::platform::cli
