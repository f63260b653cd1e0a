#pragma once
// What every operation client holds, the REST transport and the format
// registry shared by all clients of one facade, and the one call that every
// operation method makes.
//
// An operation is declared by its parameters (params.h), its reply records and
// reader (reply.h, reader.h) and one line in its client's class:
//
//   inline constexpr Description kItemsGet{"items.get", "GET", "/v1/items/{item_id}"};
//   WI_REPLY(ItemsGetOK, kItemsGet, 200, models::Item)
//   WI_REPLY(ItemsGetNotFound, kItemsGet, 404, models::Error)
//   using ItemsGetReader = Reader<ItemsGetOK, ItemsGetNotFound>;
//
//   class Client final : public ClientBase {
//    public:
//     using ClientBase::ClientBase;
//     WI_OPERATION_METHOD(ItemsGet)  // Result<std::shared_ptr<ItemsGetOK>> ItemsGet(params, authInfo)
//   };
//
// An operation sent without authorisation is declared with
// WI_OPERATION_METHOD_WITHOUT_AUTH(Name), whose method takes the parameters only.
//
// The method's result follows from the reader's success replies: with one a
// Result of its record, with several a tuple of one record per success status
// and the error.

#include <any>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "client/operation/shared_through_base.h"
#include "client/operation/slots.h"
#include "platform/errors/error.h"
#include "platform/openapi/client_operation.h"
#include "platform/openapi/formats.h"

namespace wi::client::operation {

using Transport = std::shared_ptr<platform::openapi::ClientTransport>;
using AuthInfo = std::shared_ptr<const platform::openapi::ClientAuthInfoWriter>;

class ClientBase {
 public:
  ClientBase(Transport transport, platform::openapi::Formats formats)
      : transport(std::move(transport)), formats(std::move(formats)) {}

  void SetTransport(Transport value) { transport = std::move(value); }

 protected:
  // Submits the operation of ReaderT with the parameters (the constructor's
  // when absent) and the authorisation writer, and puts the result into the
  // reader's success slots.
  template <class ReaderT, class ParamsT>
  ReturnsFor<typename ReaderT::Slots> Call(std::optional<ParamsT>&& params, AuthInfo auth) const {
    constexpr const Description& description = ReaderT::kDescription;
    const std::shared_ptr<const ParamsT> shared_params =
        params ? MakeSharedThroughBase<platform::openapi::ClientRequestWriter, ParamsT>(std::move(*params))
               : MakeSharedThroughBase<platform::openapi::ClientRequestWriter, ParamsT>();
    platform::openapi::ClientOperation op{
        .ID = std::string(description.id),
        .Method = std::string(description.method),
        .PathPattern = std::string(description.path_pattern),
        .ProducesMediaTypes = {"application/json"},
        .ConsumesMediaTypes = {"application/json"},
        .Schemes = {"http"},
        .Params = shared_params,
        .Reader = MakeSharedThroughBase<platform::openapi::ClientResponseReader, ReaderT>(formats),
        .AuthInfo = std::move(auth),
        .Context = shared_params->Context,
        .Client = shared_params->HTTPClient,
    };
    return SlotsOf<typename ReaderT::Slots>::From(description, transport->Submit(op));
  }

  Transport transport;
  platform::openapi::Formats formats;
};

}  // namespace wi::client::operation

// The method of the operation Name in its client's class, from the records
// Name##Params and Name##Reader. It is a template (its one parameter always
// takes the default) so that its body, and the reading of every reply record
// behind it, is compiled only in the files that call it, not in every file
// that includes the client.
#define WI_OPERATION_METHOD(Name)                                                                                   \
  template <class ReaderT = Name##Reader>                                                                           \
  ::wi::client::operation::ReturnsFor<Name##Reader::Slots> Name(std::optional<Name##Params> params,                 \
                                                                ::wi::client::operation::AuthInfo authInfo) const { \
    return Call<ReaderT>(std::move(params), std::move(authInfo));                                                   \
  }

// The method of an operation that goes without authorisation: it takes no
// authorisation writer, and its operation description carries none.
#define WI_OPERATION_METHOD_WITHOUT_AUTH(Name)                                                              \
  template <class ReaderT = Name##Reader>                                                                   \
  ::wi::client::operation::ReturnsFor<Name##Reader::Slots> Name(std::optional<Name##Params> params) const { \
    return Call<ReaderT>(std::move(params), nullptr);                                                       \
  }
