#include "platform/http/gzip_inflate.h"

#include <zlib.h>

#include <array>

namespace wi::platform::http {

Result<std::string> GunzipBody(std::string_view compressed, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return errors::Fail("gzip: cannot start inflating");
  std::string out;
  std::array<unsigned char, 16384> chunk{};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  bool at_member_start = true;
  while (true) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int rc = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = chunk.size() - stream.avail_out;
    if (produced > limit - out.size()) {
      inflateEnd(&stream);
      return errors::Fail(std::string(kBodyTooLarge));
    }
    out.append(reinterpret_cast<const char*>(chunk.data()), produced);
    if (rc == Z_STREAM_END) {
      if (stream.avail_in == 0) break;
      // Another gzip member follows.
      inflateReset(&stream);
      at_member_start = true;
      continue;
    }
    if (rc == Z_OK) {
      at_member_start = false;
      if (stream.avail_in == 0 && stream.avail_out != 0) {
        inflateEnd(&stream);
        return errors::Fail("gzip: unexpected EOF");
      }
      continue;
    }
    std::string reason = rc == Z_DATA_ERROR && at_member_start ? "invalid header"
                         : stream.msg != nullptr               ? stream.msg
                                                               : "unexpected EOF";
    inflateEnd(&stream);
    return errors::Fail("gzip: " + reason);
  }
  inflateEnd(&stream);
  return out;
}

}  // namespace wi::platform::http
