#pragma once
// Reading a message file: a JSON array of objects with the text keys "id" and
// "translation".

#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/i18n/catalogue.h"

namespace wi::platform::i18n {

Result<std::vector<Message>> ParseMessageFile(std::string_view bytes);

}  // namespace wi::platform::i18n
