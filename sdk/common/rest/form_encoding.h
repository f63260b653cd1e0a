#pragma once
// The form encoding of name/value lists: names in sorted order, each pair
// name=value with percent escapes and "+" for a blank, pairs joined by "&".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"

namespace wi::sdk::common::rest {

// Name -> values in the order they were added; iterated in sorted name order.
using Values = std::map<std::string, std::vector<std::string>>;

// Escapes a text for a query or form: letters, digits and "-_.~" stay, a blank
// becomes "+", every other byte becomes %XX (upper-case hexadecimal).
std::string QueryEscape(std::string_view text);

// The reverse of QueryEscape; a malformed escape is an error.
Result<std::string> QueryUnescape(std::string_view text);

// Encodes the values as described above.
std::string EncodeValues(const Values& values);

// Reads a query text into values; malformed pairs (bad escapes, a ";" in the
// pair) are skipped, as lenient readers of existing URLs do.
Values ParseQueryLenient(std::string_view query);

}  // namespace wi::sdk::common::rest
