#pragma once
// The reader of one operation: turns a reply into the record of its status. A
// documented success status gives the record as the result, a documented
// failure status the record as the error, any other status the
// undocumented-status error ("unknown error"), whose body is not read.
//
// The reader's reply list is the one place that names an operation's
// statuses: its success replies, in list order, are the result slots of the
// operation's method (Slots), and every reply must belong to the reader's
// operation, or the declaration does not compile.

#include <any>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "client/operation/description.h"
#include "client/operation/shared_through_base.h"
#include "platform/errors/error.h"
#include "platform/meta/type_list.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/client_response.h"
#include "platform/openapi/formats.h"

namespace wi::client::operation {

// Compared by value: the addresses of two constants are not comparable at
// compile time in every build (AddressSanitizer's, for one).
constexpr bool SameOperation(const Description& a, const Description& b) {
  return a.id == b.id && a.method == b.method && a.path_pattern == b.path_pattern;
}

template <class R>
struct IsSuccessReply : std::bool_constant<R::kSuccess> {};

template <class... Replies>
class Reader final : public platform::openapi::ClientResponseReader {
 public:
  static_assert(sizeof...(Replies) > 0, "an operation documents at least one reply");
  static constexpr const Description& kDescription = std::tuple_element_t<0, std::tuple<Replies...>>::kDescription;
  static_assert((SameOperation(Replies::kDescription, kDescription) && ...),
                "every reply record of a reader must be declared with the reader's operation description");

  // The success replies in list order: the slots of the operation's result.
  using Slots = typename platform::meta::Filter<IsSuccessReply, platform::meta::TypeList<Replies...>>::type;
  static_assert(Slots::size > 0, "an operation documents at least one success reply");

  explicit Reader(platform::openapi::Formats formats) : formats(std::move(formats)) {}

  Result<std::any> ReadResponse(const platform::openapi::ClientResponse& response,
                                const platform::openapi::Consumer& consumer) const override {
    Result<std::any> result =
        platform::errors::Fail(platform::openapi::NewAPIError("unknown error", response.Raw(), response.Code()));
    (void)((response.Code() == Replies::kCode ? (result = Read<Replies>(response, consumer), true) : false) || ...);
    return result;
  }

  platform::openapi::Formats formats;

 private:
  template <class R>
  Result<std::any> Read(const platform::openapi::ClientResponse& response,
                        const platform::openapi::Consumer& consumer) const {
    auto record = MakeSharedThroughBase<platform::errors::ErrorValue, R>();
    if (error err = record->readResponse(response, consumer, formats)) return platform::errors::Fail(std::move(err));
    if constexpr (R::kSuccess) {
      return std::any(std::move(record));
    } else {
      return platform::errors::Fail(error(std::move(record)));
    }
  }
};

}  // namespace wi::client::operation
