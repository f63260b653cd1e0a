#pragma once
// How a command reports its failure: "FAILED" and the message on the UI's
// output, and the exit error with status 1 that ends the process.

#include <string_view>

#include "platform/errors/error.h"
#include "sdk/ostrix/terminal/ui.h"

namespace wi::plugin::utils {

// Traces "Failing with error: " and the message, says the translated "FAILED"
// in the failure colour, then the message and an empty line (the message is
// the program's own and printed as it is, colours included), and returns the
// exit error with status 1 and no message.
error FailWithError(std::string_view message, sdk::ostrix::terminal::UI& ui);

// FailWithError of the error's text, shown with its controls made visible on
// a terminal (it may quote the service), or of the translated time-out
// message when the error (bare or wrapped) reports a passed deadline or time-out.
error FailGotError(const error& err, sdk::ostrix::terminal::UI& ui);

// The failure flow with a block of the command's own: the UI's Failed with the
// translation of message_id (on the error output), then FailGotError.
error FailGotErrorAfter(std::string_view message_id, const error& err, sdk::ostrix::terminal::UI& ui);

// An operation's error through the failure flow: with the command's own block
// first when failed_block_id is not empty (FailGotErrorAfter), else FailGotError.
error FailRequest(const error& err, sdk::ostrix::terminal::UI& ui, std::string_view failed_block_id = {});

}  // namespace wi::plugin::utils
