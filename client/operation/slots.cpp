/*
 * Words the error that ToSlots returns when an operation's only success slot cannot hold the
 * result.
 */
#include "client/operation/slots.h"

namespace wi::client::operation {

std::string UnexpectedResultText(const Description& description) {
  return "unexpected success response for " + std::string(description.id) +
         ": the transport returned a result that is not the operation's success record";
}

}  // namespace wi::client::operation
