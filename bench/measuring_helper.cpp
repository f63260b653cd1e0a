/*
 * Forks a helper process that runs programs on request and sends the measurements back over a
 * socket pair. The parent encodes a run spec as a list of texts, the helper decodes it, calls
 * RunMeasured and answers with the result encoded the same way. Messages carry no identifier, so
 * each request must be followed by reading its answer before the next is sent. Closing the
 * parent's socket is what ends the helper.
 */
#include "bench/measuring_helper.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace wi::bench {
namespace {

namespace errors = wi::platform::errors;

// Messages are lists of texts: a count, then each text as its length and bytes.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, at, size);
    // An interrupted call has transferred nothing, so the same position is tried again; a short
    // write just advances it.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Fills the whole buffer or fails: the other end closing midway counts as failure. Size 0 succeeds
// without reading, which is how empty texts pass.
bool ReadAll(int fd, void* data, std::size_t size) {
  char* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Counts and lengths travel as raw 64-bit integers, which works because both ends are the same
// program after a fork. The texts "ab" and "" take 8 + 8 + 2 + 8 = 26 bytes.
bool SendTexts(int fd, const std::vector<std::string>& texts) {
  const std::uint64_t count = texts.size();
  if (!WriteAll(fd, &count, sizeof count)) return false;
  for (const std::string& text : texts) {
    const std::uint64_t size = text.size();
    if (!WriteAll(fd, &size, sizeof size) || !WriteAll(fd, text.data(), text.size())) return false;
  }
  return true;
}

std::optional<std::vector<std::string>> ReceiveTexts(int fd) {
  constexpr std::uint64_t kMaxCount = 1 << 16;
  constexpr std::uint64_t kMaxSize = std::uint64_t{1} << 30;
  std::uint64_t count = 0;
  // The count, and below each length, is checked before memory is allocated for it, so a garbled
  // header cannot demand an arbitrary amount.
  if (!ReadAll(fd, &count, sizeof count) || count > kMaxCount) return std::nullopt;
  std::vector<std::string> texts(count);
  for (std::string& text : texts) {
    std::uint64_t size = 0;
    if (!ReadAll(fd, &size, sizeof size) || size > kMaxSize) return std::nullopt;
    text.resize(size);
    if (!ReadAll(fd, text.data(), size)) return std::nullopt;
  }
  return texts;
}

// A run spec as texts: program, time limit in ms, argument count, arguments, environment.
std::vector<std::string> Encode(const tests::support::RunSpec& spec) {
  // Running /bin/cat on f with A=1 and a 120 s limit becomes "/bin/cat", "120000", "1", "f",
  // "A=1". The argument count is needed because nothing else separates arguments from environment.
  std::vector<std::string> texts = {spec.program.string(), std::to_string(spec.time_limit.count()),
                                    std::to_string(spec.args.size())};
  texts.insert(texts.end(), spec.args.begin(), spec.args.end());
  texts.insert(texts.end(), spec.env.begin(), spec.env.end());
  return texts;
}

std::optional<tests::support::RunSpec> DecodeSpec(const std::vector<std::string>& texts) {
  if (texts.size() < 3) return std::nullopt;
  tests::support::RunSpec spec;
  spec.program = texts[0];
  spec.time_limit = std::chrono::milliseconds(std::stoll(texts[1]));
  const std::size_t arg_count = std::stoul(texts[2]);
  // Checked before the ranges are formed, since they would otherwise reach past the end. Whatever
  // follows the arguments is environment, possibly nothing.
  if (texts.size() < 3 + arg_count) return std::nullopt;
  spec.args.assign(texts.begin() + 3, texts.begin() + 3 + static_cast<std::ptrdiff_t>(arg_count));
  spec.env.assign(texts.begin() + 3 + static_cast<std::ptrdiff_t>(arg_count), texts.end());
  return spec;
}

// The order, the units and the number of texts must match DecodeRun, which reads them by position.
// Output may hold any bytes, since texts are sent with their length.
std::vector<std::string> Encode(const MeasuredRun& run) {
  return {std::to_string(run.exit_code),
          std::to_string(run.signal),
          run.timed_out ? "1" : "0",
          run.start_error,
          run.out,
          run.err,
          std::to_string(run.wall.count()),
          std::to_string(run.user.count()),
          std::to_string(run.system.count()),
          std::to_string(run.max_rss_kib)};
}

MeasuredRun DecodeRun(const std::vector<std::string>& texts) {
  MeasuredRun run;
  if (texts.size() != 10) {
    run.start_error = "the measuring helper sent a malformed answer";
    return run;
  }
  run.exit_code = std::stoi(texts[0]);
  run.signal = std::stoi(texts[1]);
  run.timed_out = texts[2] == "1";
  run.start_error = texts[3];
  run.out = texts[4];
  run.err = texts[5];
  run.wall = std::chrono::nanoseconds(std::stoll(texts[6]));
  run.user = std::chrono::microseconds(std::stoll(texts[7]));
  run.system = std::chrono::microseconds(std::stoll(texts[8]));
  run.max_rss_kib = std::stol(texts[9]);
  return run;
}

// The helper's loop: one run per request until the socket closes.
[[noreturn]] void Serve(int fd) {
  for (;;) {
    const std::optional<std::vector<std::string>> request = ReceiveTexts(fd);
    // The parent closing its end is the normal way out. _exit skips the exit handlers and the
    // flushing of stdio buffers that the fork copied from the parent.
    if (!request) _exit(0);
    MeasuredRun run;
    if (const std::optional<tests::support::RunSpec> spec = DecodeSpec(*request)) {
      run = RunMeasured(*spec);
    } else {
      run.start_error = "the measuring helper got a malformed request";
    }
    if (!SendTexts(fd, Encode(run))) _exit(1);
  }
}

}  // namespace

Result<std::unique_ptr<MeasuringHelper>> MeasuringHelper::Start() {
  int sockets[2];
  // Close-on-exec keeps the socket out of the measured programs; one that outlived the helper
  // would otherwise hold its end open and hide its death from the parent.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
    return errors::Fail(std::string("socketpair: ") + std::strerror(errno));
  }
  const pid_t pid = fork();
  if (pid < 0) {
    close(sockets[0]);
    close(sockets[1]);
    return errors::Fail(std::string("fork: ") + std::strerror(errno));
  }
  if (pid == 0) {
    // If the helper kept a copy of the parent's end, it would never see the socket close and would
    // wait for requests forever.
    close(sockets[0]);
    Serve(sockets[1]);
  }
  // With this copy closed, the helper's exit ends the parent's read instead of leaving it blocked.
  close(sockets[1]);
  return std::unique_ptr<MeasuringHelper>(new MeasuringHelper(sockets[0], pid));
}

MeasuringHelper::~MeasuringHelper() {
  // Must come before the wait: the helper leaves its loop only once this end is closed. The wait
  // then reaps it so that no zombie remains.
  close(socket_);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

// Blocks until the helper has finished the run and answered. A lost connection is reported through
// start_error, like a program that could not be started.
MeasuredRun MeasuringHelper::Run(const tests::support::RunSpec& spec) {
  if (!SendTexts(socket_, Encode(spec))) {
    MeasuredRun run;
    run.start_error = "the measuring helper is gone";
    return run;
  }
  const std::optional<std::vector<std::string>> answer = ReceiveTexts(socket_);
  if (!answer) {
    MeasuredRun run;
    run.start_error = "the measuring helper is gone";
    return run;
  }
  return DecodeRun(*answer);
}

}  // namespace wi::bench
