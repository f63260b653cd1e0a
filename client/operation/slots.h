#pragma once
// The result slots of an operation method: one per success status.

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "client/operation/description.h"
#include "platform/errors/error.h"
#include "platform/meta/type_list.h"

namespace wi::client::operation {

template <class... Slots>
struct ReturnsOf {
  using type = std::tuple<std::shared_ptr<Slots>..., error>;
};
template <class Only>
struct ReturnsOf<Only> {
  using type = Result<std::shared_ptr<Only>>;
};

// With one success status a Result of its record; with several a tuple of one
// record per status and the error, for `auto [ok, created, err] = ...`.
template <class... Slots>
using Returns = typename ReturnsOf<Slots...>::type;

// The text of a result that the reader of the operation cannot have made.
std::string UnexpectedResultText(const Description& description);

// Returns over the slots of a type list.
template <class SlotList>
using ReturnsFor = typename platform::meta::Apply<Returns, SlotList>::type;

template <class... Slots>
Returns<Slots...> ToSlots(const Description& description, Result<std::any> result) {
  if constexpr (sizeof...(Slots) == 1) {
    if (!result) return platform::errors::Fail(std::move(result.error()));
    using Only = std::tuple_element_t<0, std::tuple<Slots...>>;
    if (auto* record = std::any_cast<std::shared_ptr<Only>>(&*result)) return *record;
    return platform::errors::Fail(UnexpectedResultText(description));
  } else {
    if (!result) return {std::shared_ptr<Slots>()..., std::move(result.error())};
    // The slot of the record's own kind is filled; a result of no slot's kind
    // leaves them all empty, with no error.
    auto take = [&result]<class S>() -> std::shared_ptr<S> {
      if (auto* record = std::any_cast<std::shared_ptr<S>>(&*result)) return *record;
      return nullptr;
    };
    return {take.template operator()<Slots>()..., nullptr};
  }
}

template <class SlotList>
struct SlotsOf;
template <class... Slots>
struct SlotsOf<platform::meta::TypeList<Slots...>> {
  static Returns<Slots...> From(const Description& description, Result<std::any> result) {
    return ToSlots<Slots...>(description, std::move(result));
  }
};

}  // namespace wi::client::operation
