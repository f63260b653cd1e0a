// Inflation of gzip reply bodies from any bytes: a clear error or the
// inflated bytes, never more than the limit (the corpus holds a bomb far past
// it). The bytes gzipped here, as one member and as two members one after the
// other, inflate back to exactly the bytes; with a limit below their size
// they fail with the limit's error instead.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/http/body_limit.h"
#include "platform/http/gzip_inflate.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string Gzip(std::string_view bytes, int level) {
  z_stream stream{};
  WI_FUZZ_CHECK(deflateInit2(&stream, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK,
                "zlib starts deflating");
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  WI_FUZZ_CHECK(deflate(&stream, Z_FINISH) == Z_STREAM_END, "zlib deflates in one call");
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  namespace http = wi::platform::http;
  // A limit well below the transport's keeps each run short; the corpus's
  // bomb inflates far past it.
  constexpr std::size_t kLimit = std::size_t{1} << 20;
  auto inflated = http::GunzipBody(bytes, kLimit);
  if (!inflated) WI_FUZZ_CHECK(!inflated.error()->Error().empty(), "a body that does not inflate says why");
  if (inflated) WI_FUZZ_CHECK(inflated->size() <= kLimit, "inflation stops at the limit");

  const std::string one = Gzip(bytes, size % 2 == 0 ? Z_BEST_SPEED : Z_BEST_COMPRESSION);
  auto back = wi::platform::http::GunzipBody(one);
  WI_FUZZ_CHECK(back.has_value(), "a gzip member inflates");
  WI_FUZZ_CHECK_SAME_TEXT(*back, bytes, "a gzip member inflates to its bytes");

  if (size > 0) {
    const std::size_t limit = size - 1;
    auto limited = http::GunzipBody(one, limit);
    WI_FUZZ_CHECK(!limited, "a body inflating past its limit fails");
    WI_FUZZ_CHECK_SAME_TEXT(limited.error()->Error(), http::kBodyTooLarge, "past the limit the error says so");
    auto exact = http::GunzipBody(one, size);
    WI_FUZZ_CHECK(exact.has_value(), "a body inflating to its limit exactly is read");
  }

  auto both = wi::platform::http::GunzipBody(one + Gzip(bytes.substr(size / 2), Z_NO_COMPRESSION));
  WI_FUZZ_CHECK(both.has_value(), "two gzip members inflate");
  WI_FUZZ_CHECK_SAME_TEXT(*both, std::string(bytes) + std::string(bytes.substr(size / 2)),
                          "two gzip members inflate to their bytes one after the other");
  return 0;
}
