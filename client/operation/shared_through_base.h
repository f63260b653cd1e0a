#pragma once
// Shared objects of the engine's many types (for each operation a parameters
// record and a reader, for each of its replies a record), owned through
// their polymorphic base.

#include <memory>
#include <type_traits>
#include <utility>

namespace wi::client::operation {

template <class Base>
void DeleteThroughBase(Base* object) {
  delete object;
}

// As std::make_shared<T>(args...), but owned by a Base pointer and one
// deleter, so that every T made this way shares Base's control-block type.
// make_shared would add a control-block type for each T, each with a virtual
// table and type information that the loader relocates at every start.
template <class Base, class T, class... Args>
std::shared_ptr<T> MakeSharedThroughBase(Args&&... args) {
  static_assert(std::is_base_of_v<Base, T> && std::has_virtual_destructor_v<Base>);
  T* object = new T(std::forward<Args>(args)...);
  std::shared_ptr<Base> owner(static_cast<Base*>(object), &DeleteThroughBase<Base>);
  return std::shared_ptr<T>(std::move(owner), object);
}

}  // namespace wi::client::operation
