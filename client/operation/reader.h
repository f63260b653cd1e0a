#pragma once
// The reader of one operation: turns a reply into the record of its status. A
// documented success status gives the record as the result, a documented
// failure status the record as the error, any other status the
// undocumented-status error ("unknown error"), whose body is not read.

#include <any>
#include <memory>
#include <tuple>
#include <utility>

#include "client/operation/description.h"
#include "platform/errors/error.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/client_response.h"
#include "platform/openapi/formats.h"

namespace wi::client::operation {

template <class... Replies>
class Reader final : public platform::openapi::ClientResponseReader {
 public:
  static constexpr const Description& kDescription = std::tuple_element_t<0, std::tuple<Replies...>>::kDescription;

  explicit Reader(platform::openapi::Formats formats) : formats(std::move(formats)) {}

  Result<std::any> ReadResponse(const platform::openapi::ClientResponse& response,
                                const platform::openapi::Consumer& consumer) const override {
    Result<std::any> result = platform::errors::Fail(
        platform::openapi::NewAPIError("unknown error", response.Raw(), response.Code()));
    (void)((response.Code() == Replies::kCode ? (result = Read<Replies>(response, consumer), true) : false) || ...);
    return result;
  }

  platform::openapi::Formats formats;

 private:
  template <class R>
  Result<std::any> Read(const platform::openapi::ClientResponse& response,
                        const platform::openapi::Consumer& consumer) const {
    auto record = std::make_shared<R>();
    if (error err = record->readResponse(response, consumer, formats)) return platform::errors::Fail(std::move(err));
    if constexpr (R::kSuccess) {
      return std::any(std::move(record));
    } else {
      return platform::errors::Fail(error(std::move(record)));
    }
  }
};

}  // namespace wi::client::operation
