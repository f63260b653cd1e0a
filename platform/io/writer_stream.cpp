/*
 * Collects everything the stream prints in a string and passes it to the Writer in one piece on
 * sync, which a flush or the buffer's destruction triggers.
 */
#include "platform/io/writer_stream.h"

namespace wi::platform::io {

WriterStreamBuf::int_type WriterStreamBuf::overflow(int_type ch) {
  // An eof argument carries no character to store; not_eof returns a value that still means
  // success.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  pending_.push_back(traits_type::to_char_type(ch));
  return ch;
}

std::streamsize WriterStreamBuf::xsputn(const char* s, std::streamsize n) {
  pending_.append(s, static_cast<std::size_t>(n));
  return n;
}

int WriterStreamBuf::sync() {
  if (pending_.empty()) return 0;
  const error err = writer_.Write(pending_);
  // Cleared after a failure too, so the same bytes are not sent again; the -1 lets the stream
  // record the error.
  pending_.clear();
  return err ? -1 : 0;
}

}  // namespace wi::platform::io
