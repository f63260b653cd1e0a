/*
 * Compresses a whole buffer in memory with zlib, returning an empty string if the compressor
 * cannot be set up.
 */
#include "tests/support/gzip_compress.h"

#include <zlib.h>

#include <array>

namespace wi::tests::support {

std::string GzipCompress(std::string_view data) {
  z_stream stream{};
  // Adding 16 to the window bits selects a gzip header and trailer instead of zlib's.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  std::string out;
  std::array<unsigned char, 16384> chunk{};
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    // All input is already supplied, so each round only drains output: 40000 compressed bytes come
    // out as 16384, 16384 and 7232.
    rc = deflate(&stream, Z_FINISH);
    if (rc == Z_STREAM_ERROR) break;
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
  }
  deflateEnd(&stream);
  return out;
}

}  // namespace wi::tests::support
