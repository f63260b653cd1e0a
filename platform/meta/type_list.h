#pragma once
// A list of types, for the lists that the compiler should keep in one place
// (every model, the success replies of an operation) and the few steps done
// over them.

#include <cstddef>
#include <type_traits>

namespace wi::platform::meta {

template <class... Ts>
struct TypeList {
  static constexpr std::size_t size = sizeof...(Ts);

  // Calls f.template operator()<T>() for every type in order.
  template <class F>
  static constexpr void ForEach(F&& f) {
    (f.template operator()<Ts>(), ...);
  }
};

// The types of List for which Keep<T>::value is true, in order.
template <template <class> class Keep, class List>
struct Filter;

template <template <class> class Keep>
struct Filter<Keep, TypeList<>> {
  using type = TypeList<>;
};

template <template <class> class Keep, class First, class... Rest>
struct Filter<Keep, TypeList<First, Rest...>> {
  using rest = typename Filter<Keep, TypeList<Rest...>>::type;
  template <class... Ts>
  static TypeList<First, Ts...> Prepend(TypeList<Ts...>);
  using type = std::conditional_t<Keep<First>::value, decltype(Prepend(rest{})), rest>;
};

// Instantiates Template with the types of List.
template <template <class...> class Template, class List>
struct Apply;

template <template <class...> class Template, class... Ts>
struct Apply<Template, TypeList<Ts...>> {
  using type = Template<Ts...>;
};

}  // namespace wi::platform::meta
