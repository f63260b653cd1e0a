#include "platform/http/proxy.h"

#include "platform/text/ascii/ascii.h"

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#endif

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace wi::platform::http {
namespace {

std::string FirstSet(const char* upper, const char* lower) {
  for (const char* name : {upper, lower}) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
  }
  return {};
}

using text::ascii::Lower;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// An IP address as 16 bytes (IPv4 mapped into the IPv6 space), or nothing.
struct Address {
  std::array<unsigned char, 16> bytes{};
  bool v4 = false;
};

std::optional<Address> ParseIP(std::string_view text) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  const std::string copy(text);
  Address address;
  unsigned char v4[4];
  if (inet_pton(AF_INET, copy.c_str(), v4) == 1) {
    address.v4 = true;
    address.bytes[10] = 0xff;
    address.bytes[11] = 0xff;
    std::memcpy(address.bytes.data() + 12, v4, 4);
    return address;
  }
  if (inet_pton(AF_INET6, copy.c_str(), address.bytes.data()) == 1) return address;
  return std::nullopt;
}

// Splits "host:port" / "[v6]:port"; a bare host (or bare IPv6 literal) has no port.
std::pair<std::string, std::string> SplitHostPort(std::string_view text) {
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos) return {std::string(text), {}};
    std::string host(text.substr(1, close - 1));
    std::string_view rest = text.substr(close + 1);
    if (!rest.empty() && rest.front() == ':') return {host, std::string(rest.substr(1))};
    return {host, {}};
  }
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos || text.find(':') != colon) return {std::string(text), {}};
  return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

bool InRange(const Address& ip, const Address& network, int prefix_bits) {
  for (int bit = 0; bit < prefix_bits; ++bit) {
    const int byte = bit / 8;
    const int mask = 0x80 >> (bit % 8);
    if ((ip.bytes[byte] & mask) != (network.bytes[byte] & mask)) return false;
  }
  return true;
}

bool Excluded(std::string_view no_proxy, const std::string& host, const std::string& port) {
  const std::optional<Address> host_ip = ParseIP(host);
  std::size_t start = 0;
  while (start <= no_proxy.size()) {
    auto comma = no_proxy.find(',', start);
    if (comma == std::string_view::npos) comma = no_proxy.size();
    const std::string entry = Lower(Trim(no_proxy.substr(start, comma - start)));
    start = comma + 1;
    if (entry.empty()) continue;
    if (entry == "*") return true;
    if (const auto slash = entry.find('/'); slash != std::string::npos) {
      const auto network = ParseIP(std::string_view(entry).substr(0, slash));
      int bits = -1;
      const char* first = entry.data() + slash + 1;
      const char* last = entry.data() + entry.size();
      auto [end, ec] = std::from_chars(first, last, bits);
      if (!network || ec != std::errc() || end != last || !host_ip) continue;
      const int max_bits = network->v4 ? 32 : 128;
      if (bits < 0 || bits > max_bits) continue;
      if (network->v4 != host_ip->v4) continue;
      if (InRange(*host_ip, *network, bits + (network->v4 ? 96 : 0))) return true;
      continue;
    }
    auto [entry_host, entry_port] = SplitHostPort(entry);
    if (const auto entry_ip = ParseIP(entry_host)) {
      if (host_ip && host_ip->bytes == entry_ip->bytes && (entry_port.empty() || entry_port == port)) return true;
      continue;
    }
    if (entry_host.starts_with("*.")) entry_host.erase(0, 1);
    if (entry_host.empty()) continue;
    bool match_host = false;
    if (entry_host.front() != '.') {
      match_host = true;
      entry_host.insert(0, ".");
    }
    const bool hit = host.ends_with(entry_host) || (match_host && host == entry_host.substr(1));
    if (hit && (entry_port.empty() || entry_port == port)) return true;
  }
  return false;
}

std::string WithScheme(const std::string& proxy) {
  const auto pos = proxy.find("://");
  if (pos != std::string::npos) {
    const std::string scheme = Lower(std::string_view(proxy).substr(0, pos));
    if (scheme == "http" || scheme == "https" || scheme == "socks5" || scheme == "socks5h") return proxy;
  }
  return "http://" + proxy;
}

}  // namespace

ProxyConfig ProxyConfig::FromEnvironment() {
  ProxyConfig config;
  config.HTTPProxy = FirstSet("HTTP_PROXY", "http_proxy");
  config.HTTPSProxy = FirstSet("HTTPS_PROXY", "https_proxy");
  config.NoProxy = FirstSet("NO_PROXY", "no_proxy");
  return config;
}

std::optional<std::string> ProxyConfig::ProxyFor(std::string_view scheme, std::string_view host) const {
  const std::string lower_scheme = Lower(scheme);
  const std::string* proxy = nullptr;
  if (lower_scheme == "https") {
    proxy = &HTTPSProxy;
  } else if (lower_scheme == "http") {
    proxy = &HTTPProxy;
  }
  if (proxy == nullptr || proxy->empty()) return std::nullopt;
  auto [name, port] = SplitHostPort(Lower(host));
  if (port.empty()) port = lower_scheme == "https" ? "443" : "80";
  if (Excluded(NoProxy, name, port)) return std::nullopt;
  return WithScheme(*proxy);
}

}  // namespace wi::platform::http
