#pragma once
// Control characters made visible, for text from elsewhere shown on a
// terminal: a service's text could otherwise move the cursor, retitle the
// window or rewrite what the user sees.

#include <string>
#include <string_view>

namespace wi::platform::text::utf8 {

// The text with every C0 control character but tab and line feed written as
// \xHH, every C1 control (U+0080 to U+009F) as \u00HH, and every byte that
// is no part of valid UTF-8 as \xHH. Other text is left as it is.
std::string VisibleControls(std::string_view text);

}  // namespace wi::platform::text::utf8
