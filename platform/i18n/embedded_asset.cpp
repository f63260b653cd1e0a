/*
 * Decompresses files built into the program and finds them by store path. Asset scans the caller's
 * table and calls the matching entry's loader; a loader gets its bytes through bindataRead, which
 * runs Gunzip over the compressed data. Errors gain context on the way up: Gunzip gives the cause,
 * bindataRead puts the quoted file name before it, and Asset puts the requested path before a
 * loader's error.
 */
#include "platform/i18n/embedded_asset.h"

#include <zlib.h>

#include <cstdio>

namespace wi::platform::i18n {
namespace {

// Length of the fixed part of a gzip header; Gunzip judges a shorter rest itself, without starting
// zlib.
constexpr size_t kGzipHeaderSize = 10;

// Checks the two magic bytes and method 8 (deflate). The size test has to come first, since
// data[0] to data[2] are read unchecked.
bool LooksLikeGzipMember(std::string_view data) {
  return data.size() >= 3 && static_cast<unsigned char>(data[0]) == 0x1f &&
         static_cast<unsigned char>(data[1]) == 0x8b && static_cast<unsigned char>(data[2]) == 8;
}

// Inflates concatenated gzip members; the error texts name what went wrong
// the way a gzip reader reports it.
Result<std::string> Gunzip(std::string_view data) {
  // Only input that is empty from the start fails here; an empty rest after a complete member ends
  // the loop with success.
  if (data.empty()) return errors::Fail("EOF");
  std::string out;
  while (!data.empty()) {
    if (data.size() < kGzipHeaderSize) {
      // A cut header reads as a short stream, a wrong one as a bad header.
      static constexpr unsigned char kMagic[3] = {0x1f, 0x8b, 8};
      // Compares only the bytes present: 1f 8b alone passes and counts as cut short, while 1f 00
      // fails at its second byte.
      for (size_t k = 0; k < data.size() && k < 3; ++k) {
        if (static_cast<unsigned char>(data[k]) != kMagic[k]) return errors::Fail("gzip: invalid header");
      }
      return errors::Fail("unexpected EOF");
    }
    if (!LooksLikeGzipMember(data)) return errors::Fail("gzip: invalid header");
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return errors::Fail("gzip: cannot start the decompressor");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    char buffer[16384];
    int rc = Z_OK;
    // Z_OK means the member goes on, so the buffer is refilled until another code comes; sizeof
    // buffer - avail_out is what this round produced.
    while (rc == Z_OK) {
      zs.next_out = reinterpret_cast<Bytef*>(buffer);
      zs.avail_out = sizeof buffer;
      rc = inflate(&zs, Z_NO_FLUSH);
      out.append(buffer, sizeof buffer - zs.avail_out);
      if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // input ended early
    }
    std::string message = zs.msg != nullptr ? zs.msg : "";
    // Computed before inflateEnd, from the input zlib left untouched; it marks where the next
    // member starts.
    size_t consumed = data.size() - zs.avail_in;
    inflateEnd(&zs);
    if (rc == Z_DATA_ERROR) {
      // zlib reports every data error with one code, so the kind is told by its message text;
      // these strings must match zlib's wording exactly.
      if (message == "incorrect data check" || message == "incorrect length check") {
        return errors::Fail("gzip: invalid checksum");
      }
      if (message == "incorrect header check" || message == "unknown compression method" ||
          message == "unknown header flags set" || message == "header crc mismatch") {
        return errors::Fail("gzip: invalid header");
      }
      return errors::Fail("flate: corrupt input (" + message + ")");
    }
    if (rc != Z_STREAM_END) {
      if (rc == Z_MEM_ERROR) return errors::Fail("gzip: out of memory");
      return errors::Fail("unexpected EOF");
    }
    // A finished member has consumed at least its header, so data shrinks each round and the loop
    // ends.
    data.remove_prefix(consumed);
  }
  return out;
}

}  // namespace

std::string QuoteText(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    char hex[8];
    // Each continue goes on with the outer loop, so every branch has to advance i itself.
    switch (c) {
      case '"':
        out += "\\\"";
        ++i;
        continue;
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '\a':
        out += "\\a";
        ++i;
        continue;
      case '\b':
        out += "\\b";
        ++i;
        continue;
      case '\f':
        out += "\\f";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      case '\v':
        out += "\\v";
        ++i;
        continue;
      default: break;
    }
    if (c < 0x20 || c == 0x7f) {
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
      ++i;
      continue;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // A well-formed UTF-8 sequence is kept; any other byte is escaped.
    size_t len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // The length test guards the reads at i + k. For "ß" (c3 9f), c3 gives len 2 and 9f >> 6 is 2,
    // so both bytes are kept; ff gives len 0 and becomes \xff.
    bool ok = len != 0 && i + len <= text.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
    if (ok) {
      out.append(text.substr(i, len));
      i += len;
    } else {
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
      ++i;
    }
  }
  return out + "\"";
}

Result<std::string> bindataRead(std::string_view compressed, std::string_view name) {
  auto bytes = Gunzip(compressed);
  if (!bytes) return errors::Fail("Read " + QuoteText(name) + ": " + bytes.error()->Error());
  return bytes;
}

Result<std::string> Asset(std::span<const AssetEntry> table, std::string_view path) {
  // Only this copy is normalized for the comparison; the errors below use path unchanged.
  std::string canonical(path);
  for (char& c : canonical) {
    if (c == '\\') c = '/';
  }
  // Linear scan: the first entry with an equal path wins, and its loader's result is final even
  // when it fails.
  for (const AssetEntry& entry : table) {
    if (entry.path != canonical) continue;
    auto loaded = entry.loader();
    if (!loaded) {
      return errors::Fail("Asset " + std::string(path) + " can't read by error: " + loaded.error()->Error());
    }
    return std::move(loaded->bytes);
  }
  return errors::Fail("Asset " + std::string(path) + " not found");
}

std::vector<std::string> AssetNames(std::span<const AssetEntry> table) {
  std::vector<std::string> names;
  names.reserve(table.size());
  for (const AssetEntry& entry : table) names.emplace_back(entry.path);
  return names;
}

}  // namespace wi::platform::i18n
