#pragma once
// Whether a path names the file behind standard output or standard error, so
// that a caller about to write to the path can write through the stream
// instead: a second open of that file would write at an offset of its own,
// over the stream's bytes, and a second open of its pipe would hold a reading
// end of it.

#include <string>

namespace wi::platform::os {

struct NamedStandardStreams {
  bool output = false;
  bool error = false;
};

// The standard streams whose file is the file at path, compared by identity
// (see PathFileIdentity), links followed, so that /dev/stdout names standard
// output's file. Both after 2>&1; neither when the path names no file or a
// stream is closed. Nothing is opened on POSIX; Windows asks for the identity
// through a handle without access, only when a stream is a disk file, and
// never opens the path of a pipe or a device.
NamedStandardStreams StandardStreamsNamedBy(const std::string& path);

}  // namespace wi::platform::os
