#pragma once
// Hides secrets in an HTTP dump before it is shown or logged.

#include <string>
#include <string_view>

namespace wi::platform::text::mask {

// What a hidden secret is replaced by.
inline constexpr std::string_view kPrivateDataHidden = "[PRIVATE DATA HIDDEN]";

// Returns the dump with secrets replaced by kPrivateDataHidden, in these steps,
// each reading what the one before wrote:
// 1. the value of a header line "Authorization: ...", "X-Auth...: ..." (both
//    names as written) or "Proxy-Authorization: ...", "Set-Cookie: ...",
//    "WWW-Authenticate: ..." (any case), at the start of a line: the rest of
//    the line, CR included;
// 2. the string value of a JSON key that contains password, token or apikey
//    (any case) with no underscore after the keyword: the whole string value,
//    commas and escaped quotes inside it included, and on up to the last
//    quotation mark before the next comma; also where the key holds escapes
//    or stands in JSON text held in a string;
// 3. anywhere in the dump, not only in a query or a form: after "password=",
//    "token=", "apikey=" or "passcode=" (any case, also at the end of a longer
//    name such as "sessiontoken="), from the equals sign up to the next "&"
//    (kept) or else to the end of the whole dump, line feeds included.
std::string Sanitize(std::string_view dump);

}  // namespace wi::platform::text::mask
