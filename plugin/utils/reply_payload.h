#pragma once
// The model that a reply record carries, as a value.

#include <memory>
#include <type_traits>
#include <utility>

#include "client/operation/reply.h"

namespace wi::plugin::utils {

template <class Record>
struct ReplyModel;
template <const client::operation::Description& D, int Code, class PayloadT>
struct ReplyModel<client::operation::Reply<D, Code, PayloadT>> {
  using type = PayloadT;
};

// The model type of a reply record.
template <class Record>
using ModelOf = typename ReplyModel<std::remove_cv_t<Record>>::type;

// The record's payload; the empty model when the record or its payload is absent.
template <class Record>
ModelOf<Record> PayloadOf(const std::shared_ptr<Record>& record) {
  using Model = ModelOf<Record>;
  if (!record) return Model{};
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record->Payload)>, Model>) {
    return record->Payload;
  } else {
    return record->Payload ? Model(*record->Payload) : Model{};
  }
}

// As PayloadOf, moving the payload out of a record that is read no further,
// so that a large reply's model is not held twice.
template <class Record>
ModelOf<Record> TakePayloadOf(const std::shared_ptr<Record>& record) {
  using Model = ModelOf<Record>;
  if (!record) return Model{};
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record->Payload)>, Model>) {
    return std::move(record->Payload);
  } else {
    return record->Payload ? Model(std::move(*record->Payload)) : Model{};
  }
}

}  // namespace wi::plugin::utils
