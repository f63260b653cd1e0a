#pragma once
// Hides secrets in an HTTP dump before it is shown or logged.

#include <string>
#include <string_view>

namespace wi::platform::text::mask {

// What a hidden secret is replaced by.
inline constexpr std::string_view kPrivateDataHidden = "[PRIVATE DATA HIDDEN]";

// Returns the dump with secrets replaced by kPrivateDataHidden, in three steps:
// 1. the value of a header line "Authorization: ..." or "X-Auth...: ..." (names
//    as written, at the start of a line; the rest of the line, CR included);
// 2. the value of a query or form parameter whose name ends in password, token,
//    apikey or passcode (any case), up to the next "&" (kept) or else to the end
//    of the text;
// 3. the string value of a JSON key that contains password, token or apikey
//    (any case) with no underscore after the keyword: the whole string value,
//    commas and escaped quotes inside it included, and on up to the last
//    quotation mark before the next comma.
// Bytes are matched one by one, so text that is not UTF-8 is masked alike.
std::string Sanitize(std::string_view dump);

}  // namespace wi::platform::text::mask
