/*
 * Lets a consumer decode JSON straight into a reply record's payload by passing each step on to
 * PayloadTraits, so a new payload type needs a traits specialisation and no target class of its
 * own.
 */
#pragma once
// The decode target over a reply record's Payload.

#include <string>
#include <utility>

#include "client/operation/payload.h"
#include "platform/openapi/consumer.h"

namespace wi::client::operation {

template <class PayloadT>
class PayloadTarget final : public platform::openapi::DecodeTarget {
 public:
  using Held = typename PayloadTraits<PayloadT>::Held;
  PayloadTarget(Held& payload, std::string record_name) : payload_(payload), record_name_(std::move(record_name)) {}

  error FromJSON(const platform::json::Value& value) override {
    return PayloadTraits<PayloadT>::Decode(value, payload_);
  }
  // The choice is made at compile time: traits without a Take fall back to Decode.
  error TakeJSON(platform::json::Value& value) override {
    if constexpr (requires { PayloadTraits<PayloadT>::Take(value, payload_); }) {
      return PayloadTraits<PayloadT>::Take(value, payload_);
    } else {
      return FromJSON(value);
    }
  }
  const platform::json::Selection& ReadSelection() const override { return PayloadTraits<PayloadT>::ReadSelection(); }
  std::string KindName() const override { return "the payload of " + record_name_; }

 private:
  // Refers to the record's own payload, so the record must outlive this target.
  Held& payload_;
  std::string record_name_;
};

}  // namespace wi::client::operation
