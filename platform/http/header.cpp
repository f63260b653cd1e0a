#include "platform/http/header.h"

#include <string_view>

#include "platform/text/ascii/ascii.h"

namespace wi::platform::http {
namespace {

bool IsTokenByte(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string CanonicalHeaderKey(std::string_view name) {
  for (unsigned char c : name) {
    if (!IsTokenByte(c)) return std::string(name);
  }
  std::string out(name);
  bool upper = true;
  for (char& c : out) {
    c = upper ? text::ascii::ToUpper(c) : text::ascii::ToLower(c);
    upper = c == '-';
  }
  return out;
}

void Header::Add(std::string_view name, std::string value) {
  fields_[CanonicalHeaderKey(name)].push_back(std::move(value));
}

void Header::Set(std::string_view name, std::string value) { fields_[CanonicalHeaderKey(name)] = {std::move(value)}; }

void Header::SetValues(std::string_view name, std::vector<std::string> values) {
  if (values.empty()) {
    Del(name);
    return;
  }
  fields_[CanonicalHeaderKey(name)] = std::move(values);
}

void Header::Del(std::string_view name) { fields_.erase(CanonicalHeaderKey(name)); }

std::string Header::Get(std::string_view name) const {
  const auto& values = Values(name);
  return values.empty() ? std::string() : values.front();
}

const std::vector<std::string>& Header::Values(std::string_view name) const {
  static const std::vector<std::string> none;
  auto it = fields_.find(CanonicalHeaderKey(name));
  return it == fields_.end() ? none : it->second;
}

bool Header::Has(std::string_view name) const { return fields_.contains(CanonicalHeaderKey(name)); }

}  // namespace wi::platform::http
