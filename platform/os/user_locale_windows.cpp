#include <windows.h>

#include "platform/os/user_locale.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {

std::optional<std::string> WindowsUserLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  if (length <= 1) return std::string();  // no name: the length counts the terminating NUL
  return Narrow(std::wstring_view(name, static_cast<std::size_t>(length - 1)));
}

}  // namespace wi::platform::os
