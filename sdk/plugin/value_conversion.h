#pragma once
// How the plug-in store's typed getters convert a free JSON value. Each
// conversion gives nothing when the value is of a kind it does not accept.

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/value.h"

namespace wi::sdk::plugin {

// Text unchanged; a boolean as "true"/"false"; a number in plain decimal
// notation, shortest form that reads back, never with an exponent.
std::optional<std::string> ConvertToString(const platform::json::Value& value);

// A boolean unchanged; the texts 1 t T TRUE true True and 0 f F FALSE false False.
std::optional<bool> ConvertToBool(const platform::json::Value& value);

// A number truncated toward zero; a text with optional sign in base 16 after
// 0x, base 8 after a leading 0, else base 10. Outside int's range fails.
std::optional<int> ConvertToInt(const platform::json::Value& value);

// A number unchanged; a text as a decimal floating-point number (also the
// infinity and not-a-number words in any letter case).
std::optional<double> ConvertToFloat(const platform::json::Value& value);

// The name of the value's kind in the store's type error ("float64", ...).
std::string KindName(const platform::json::Value& value);

}  // namespace wi::sdk::plugin
