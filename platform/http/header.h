#pragma once
// HTTP header fields: canonical names, several values per name, kept sorted by
// name so that dumps and the wire list them in one stable order.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wi::platform::http {

// The canonical form of a header name: the first letter and every letter after
// a hyphen in upper case, the other letters in lower case ("x-broker-api-version"
// gives "X-Broker-Api-Version"). A name holding a byte that is not allowed in a
// header name (a blank, a colon, a control byte, ...) is returned unchanged.
std::string CanonicalHeaderKey(std::string_view name);

class Header {
 public:
  using Map = std::map<std::string, std::vector<std::string>>;

  // Appends a value to the values of the name.
  void Add(std::string_view name, std::string value);
  // Replaces every value of the name by this one.
  void Set(std::string_view name, std::string value);
  // Replaces every value of the name by these (an empty list removes the name).
  void SetValues(std::string_view name, std::vector<std::string> values);
  // Removes the name.
  void Del(std::string_view name);
  // The first value of the name, or "" when it has none.
  std::string Get(std::string_view name) const;
  // All values of the name (empty when it has none).
  const std::vector<std::string>& Values(std::string_view name) const;
  bool Has(std::string_view name) const;

  // Names in canonical form, sorted by byte value.
  const Map& Fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }

  friend bool operator==(const Header&, const Header&) = default;

 private:
  Map fields_;
};

}  // namespace wi::platform::http
