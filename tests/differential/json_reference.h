#pragma once
// The JSON reader as it was before platform/json had a parser of its own
// (nlohmann's, with mending passes): the reference of the parser's
// differential tests. A blank-only text fails with the end-of-input text.

#include <string_view>

#include "platform/errors/error.h"
#include "platform/json/reader.h"
#include "platform/json/value.h"

namespace wi::tests::json_reference {

Result<platform::json::Value> Parse(std::string_view text,
                                    platform::json::ParseMode mode = platform::json::ParseMode::Whole);

}  // namespace wi::tests::json_reference
