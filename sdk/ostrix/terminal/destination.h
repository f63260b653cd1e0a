#pragma once
// Where a prompt stores its answer: a pointer to a bool, a whole number of any width, a float or
// double, a std::string, or a std::any that holds one of these. Other kinds do not compile.

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace wi::sdk::ostrix::terminal {

// An answer converted for a destination of its kind; only the member of that kind is set.
struct ConvertedAnswer {
  bool boolean = false;
  std::int64_t whole = 0;
  std::uint64_t natural = 0;
  double real = 0;
  std::string text;
};

enum class DestinationKind { kBool, kSigned, kUnsigned, kFloat, kText };

// What a destination of one C++ type is: its kind, its size in bits, its name in messages, and how
// its value is shown and stored.
struct DestinationType {
  DestinationKind kind;
  int bits;
  const char* name;
  std::string (*show)(const void* target);
  void (*store)(void* target, const ConvertedAnswer& answer);
};

template <class T>
concept AnswerNumber = (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t>) ||
                       std::same_as<T, float> || std::same_as<T, double>;

template <class T>
concept AnswerValue = AnswerNumber<T> || std::same_as<T, bool> || std::same_as<T, std::string>;

namespace internal {
std::string ShowSigned(std::int64_t value);
std::string ShowUnsigned(std::uint64_t value);
std::string ShowFloat(double value, int bits);

template <class T>
constexpr const char* TypeName() {
  if constexpr (std::same_as<T, bool>)
    return "bool";
  else if constexpr (std::same_as<T, std::string>)
    return "string";
  else if constexpr (std::same_as<T, float>)
    return "float32";
  else if constexpr (std::same_as<T, double>)
    return "float64";
  else if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) == 1)
      return "int8";
    else if constexpr (sizeof(T) == 2)
      return "int16";
    else if constexpr (sizeof(T) == 4)
      return "int32";
    else
      return "int64";
  } else {
    if constexpr (sizeof(T) == 1)
      return "uint8";
    else if constexpr (sizeof(T) == 2)
      return "uint16";
    else if constexpr (sizeof(T) == 4)
      return "uint32";
    else
      return "uint64";
  }
}

template <AnswerValue T>
const DestinationType& TypeOf() {
  static constexpr DestinationType type = [] {
    DestinationType t{};
    t.name = TypeName<T>();
    t.bits = static_cast<int>(sizeof(T) * 8);
    if constexpr (std::same_as<T, bool>) {
      t.kind = DestinationKind::kBool;
      t.show = [](const void* p) { return std::string(*static_cast<const bool*>(p) ? "true" : "false"); };
      t.store = [](void* p, const ConvertedAnswer& a) { *static_cast<bool*>(p) = a.boolean; };
    } else if constexpr (std::same_as<T, std::string>) {
      t.kind = DestinationKind::kText;
      t.show = [](const void* p) { return *static_cast<const std::string*>(p); };
      t.store = [](void* p, const ConvertedAnswer& a) { *static_cast<std::string*>(p) = a.text; };
    } else if constexpr (std::floating_point<T>) {
      t.kind = DestinationKind::kFloat;
      t.show = [](const void* p) { return ShowFloat(*static_cast<const T*>(p), sizeof(T) * 8); };
      t.store = [](void* p, const ConvertedAnswer& a) { *static_cast<T*>(p) = static_cast<T>(a.real); };
    } else if constexpr (std::is_signed_v<T>) {
      t.kind = DestinationKind::kSigned;
      t.show = [](const void* p) { return ShowSigned(*static_cast<const T*>(p)); };
      t.store = [](void* p, const ConvertedAnswer& a) { *static_cast<T*>(p) = static_cast<T>(a.whole); };
    } else {
      t.kind = DestinationKind::kUnsigned;
      t.show = [](const void* p) { return ShowUnsigned(*static_cast<const T*>(p)); };
      t.store = [](void* p, const ConvertedAnswer& a) { *static_cast<T*>(p) = static_cast<T>(a.natural); };
    }
    return t;
  }();
  return type;
}
}  // namespace internal

class Destination {
 public:
  // A null destination; resolving it fails with "invalid destination: nil".
  Destination(std::nullptr_t) {}
  template <AnswerValue T>
  Destination(T* target)
      : type_(target != nullptr ? &internal::TypeOf<T>() : nullptr), target_(target), pointer_name_(PointerName<T>()) {}
  // A slot whose held value decides the kind; it is replaced only by a valid answer.
  Destination(std::any* slot) : slot_(slot), pointer_name_("*interface {}") {}

  bool IsNull() const { return target_ == nullptr && slot_ == nullptr; }
  bool IsSlot() const { return slot_ != nullptr; }
  std::any* Slot() const { return slot_; }
  // The type of a direct destination (null for a slot or a null destination).
  const DestinationType* Type() const { return type_; }
  void* Target() const { return target_; }
  // The destination's type as messages name it, such as "*int64" or "*string".
  const std::string& PointerName() const { return pointer_name_; }

 private:
  template <class T>
  static std::string PointerName() {
    return std::string("*") + internal::TypeName<T>();
  }

  const DestinationType* type_ = nullptr;
  void* target_ = nullptr;
  std::any* slot_ = nullptr;
  std::string pointer_name_ = "<nil>";
};

}  // namespace wi::sdk::ostrix::terminal
