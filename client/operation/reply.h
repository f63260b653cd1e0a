#pragma once
// A reply record: one documented status of one operation with its Payload. Every
// record can stand as an error value; its text names the operation, the status
// and the payload.

#include <memory>
#include <string>

#include "client/operation/decode_target.h"
#include "client/operation/description.h"
#include "client/operation/payload.h"
#include "client/operation/shared_through_base.h"
#include "platform/errors/error.h"
#include "platform/openapi/client_response.h"
#include "platform/openapi/end_of_input.h"
#include "platform/openapi/formats.h"

namespace wi::client::operation {

// "[METHOD pattern][code] operationNameSuffix  payload".
std::string ReplyText(const Description& description, int code, const std::string& payload);

template <const Description& D, int Code, class PayloadT>
class Reply final : public platform::errors::ErrorValue {
 public:
  using Traits = PayloadTraits<PayloadT>;
  static constexpr int kCode = Code;
  static constexpr const Description& kDescription = D;
  static constexpr bool kSuccess = Code >= 200 && Code < 300;

  typename Traits::Held Payload{};

  std::string Error() const override { return ReplyText(D, Code, Traits::Format(Payload)); }

  // Fills Payload from the body: an empty body leaves the empty payload.
  error readResponse(const platform::openapi::ClientResponse& response, const platform::openapi::Consumer& consumer,
                     const platform::openapi::Formats&) {
    Traits::MakeEmpty(Payload);
    PayloadTarget<PayloadT> target(Payload, OperationName(D.id) + StatusSuffix(Code));
    error err = consumer.Consume(response.Body(), target);
    if (platform::openapi::IsEndOfInput(err)) return nullptr;
    return err;
  }
};

}  // namespace wi::client::operation

// Declares the reply record Name for a status of an operation and its
// constructor NewName(). The constructor is a template (its parameter always
// takes the default) so that the record's code is compiled only where a record
// is made, not in every file that includes the operation.
#define WI_REPLY(Name, Desc, Code, PayloadType)                                                            \
  using Name = ::wi::client::operation::Reply<Desc, Code, PayloadType>;                                    \
  template <class RecordT = Name>                                                                          \
  std::shared_ptr<RecordT> New##Name() {                                                                   \
    return ::wi::client::operation::MakeSharedThroughBase< ::wi::platform::errors::ErrorValue, RecordT>(); \
  }
