#include "tests/support/process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/os/testing/slow_reading.h"

namespace wi::tests::support {
namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  bool Open() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    read = fds[0];
    write = fds[1];
    return true;
  }
  void CloseRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void CloseWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
};

// The wait for poll until a deadline, rounded up: a wait rounded down would
// wake before the deadline and end a run before its limit. Zero once it passed.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline, int at_most) {
  const auto left = deadline - std::chrono::steady_clock::now();
  if (left <= std::chrono::steady_clock::duration::zero()) return 0;
  return static_cast<int>(std::min<long long>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), at_most));
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Moves the calling process into a mount namespace of its own and mounts an
// empty tmpfs on its /dev: 0, or the errno of the step that failed, which
// *step names. Only system calls, so a child of a threaded process may make it.
int EnterNamespaceWithEmptyDev(const char** step) {
  *step = "unshare(CLONE_NEWNS)";
  if (unshare(CLONE_NEWNS) != 0) return errno;
  // Private before anything is mounted: mounts shared with the test's own
  // namespace would carry the new one over into it.
  *step = "making every mount private";
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return errno;
  *step = "mounting a tmpfs on /dev";
  if (mount("tmpfs", "/dev", "tmpfs", MS_NOSUID | MS_NOEXEC, "mode=755") != 0) return errno;
  return 0;
}

// What the child does between fork and exec, prepared before fork: after it,
// only calls that are safe in a child of a threaded process are made.
struct ChildSetUp {
  int input;
  int output;
  int error_output;
  std::optional<unsigned long long> file_size_limit;
  std::optional<unsigned long long> memory_limit;
  bool close_output;
  bool close_error;
  bool empty_dev;
  const std::string& folder;
  const std::string& program;
  char* const* argv;
  char* const* envp;
};

[[noreturn]] void RunChild(const ChildSetUp& setup, int started, bool stall) {
  if (stall) pause();
  // The test process may ignore SIGPIPE; the child starts with the default.
  signal(SIGPIPE, SIG_DFL);
  int input = setup.input;
  if (input < 0) input = open("/dev/null", O_RDONLY);
  if (input < 0 || dup2(input, 0) < 0 || dup2(setup.output, 1) < 0 || dup2(setup.error_output, 2) < 0) _exit(127);
  if (setup.close_output) close(1);
  if (setup.close_error) close(2);
  const auto limit = [](int resource, const std::optional<unsigned long long>& bytes) {
    if (!bytes) return true;
    const rlimit value{static_cast<rlim_t>(*bytes), static_cast<rlim_t>(*bytes)};
    return setrlimit(resource, &value) == 0;
  };
  if (!limit(RLIMIT_FSIZE, setup.file_size_limit) || !limit(RLIMIT_AS, setup.memory_limit)) _exit(127);
  const char* step = nullptr;
  if (setup.empty_dev && EnterNamespaceWithEmptyDev(&step) != 0) _exit(127);
  if (!setup.folder.empty() && chdir(setup.folder.c_str()) != 0) _exit(127);
  const char reached = 'x';
  if (write(started, &reached, 1) != 1) _exit(127);
  execve(setup.program.c_str(), setup.argv, setup.envp);
  _exit(127);
}

// Under user-mode emulation (the 32-bit build's tests run under qemu) a child
// forked from the threaded test process now and then stalls for good before
// it reaches exec, in the emulator's own locking. Such a child never ran the
// program: it is ended and the start tried again. A child that is merely slow
// to get there is ended too, which costs a fork.
constexpr int kStartAttempts = 5;

struct Start {
  pid_t pid = -1;
  bool stalled = false;
  std::string error;
};

Start StartChild(const ChildSetUp& setup, std::chrono::milliseconds stall_limit, bool stall) {
  Pipe started;
  if (!started.Open()) return {-1, false, "cannot make pipes"};
  const pid_t pid = fork();
  if (pid < 0) return {-1, false, std::string("fork: ") + std::strerror(errno)};
  if (pid == 0) RunChild(setup, started.write, stall);
  started.CloseWrite();
  const auto give_up = std::chrono::steady_clock::now() + stall_limit;
  int ready = 0;
  do {
    pollfd fd{started.read, POLLIN, 0};
    ready = poll(&fd, 1, MillisecondsUntil(give_up, std::numeric_limits<int>::max()));
  } while ((ready < 0 && errno == EINTR) || (ready == 0 && std::chrono::steady_clock::now() < give_up));
  // The mark, or the end of a child that failed before it: either way the
  // child is past the point where it can stall.
  if (ready != 0) return {pid, false, {}};
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  char reached = 0;
  // The mark written just before the end: the child had reached exec, so the
  // program may have started; it is not started again.
  fcntl(started.read, F_SETFL, O_NONBLOCK);
  if (read(started.read, &reached, 1) == 1) return {-1, false, "the child was ended as it reached exec"};
  return {pid, true, {}};
}

// A pseudo-terminal in raw mode (so the bytes arrive unchanged) in place of a
// pipe: the master side is read like a pipe's reading end, the slave side is
// the child's stream.
bool OpenTerminal(Pipe& pipe) {
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return false;
  termios mode{};
  tcgetattr(slave, &mode);
  cfmakeraw(&mode);
  tcsetattr(slave, TCSANOW, &mode);
  fcntl(master, F_SETFD, FD_CLOEXEC);
  fcntl(slave, F_SETFD, FD_CLOEXEC);
  pipe.read = master;
  pipe.write = slave;
  return true;
}

}  // namespace

std::string EmptyDevUnavailable() {
  if (geteuid() != 0) return "a private /dev needs root, and the tests do not run as root";
  // Tried in a child, which reports the failed step's errno as its status.
  Pipe step_name;
  if (!step_name.Open()) return "cannot make pipes";
  const pid_t pid = fork();
  if (pid < 0) return std::string("fork: ") + std::strerror(errno);
  if (pid == 0) {
    const char* step = "";
    const int code = EnterNamespaceWithEmptyDev(&step);
    if (code != 0) (void)!write(step_name.write, step, std::strlen(step));
    // Empty, as a tmpfs mounted just now is.
    const bool empty = code == 0 && access("/dev/null", F_OK) != 0;
    _exit(code != 0 ? std::min(code, 254) : empty ? 0 : 255);
  }
  step_name.CloseWrite();
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return "the probe for a private /dev did not end normally";
  char text[128] = {};
  const ssize_t n = read(step_name.read, text, sizeof text - 1);
  const int code = WEXITSTATUS(status);
  if (code == 0) return {};
  if (code == 255) return "a tmpfs mounted on /dev in a private mount namespace did not hide /dev/null";
  return std::string(text, static_cast<std::size_t>(std::max<ssize_t>(n, 0))) + ": " + std::strerror(code);
}

RunResult RunProgram(const RunSpec& spec) {
  RunResult result;
  // Writing to the input of a child that has ended must not end the caller.
  signal(SIGPIPE, SIG_IGN);
  Pipe out, err, in;
  if (spec.stdout_fd < 0 && (spec.stdout_terminal ? !OpenTerminal(out) : !out.Open())) {
    result.start_error = spec.stdout_terminal ? "cannot make a pseudo-terminal" : "cannot make pipes";
    return result;
  }
  if (!spec.stderr_to_stdout && spec.stderr_fd < 0 && (spec.stderr_terminal ? !OpenTerminal(err) : !err.Open())) {
    result.start_error = spec.stderr_terminal ? "cannot make a pseudo-terminal" : "cannot make pipes";
    return result;
  }
  if (spec.stdin_data && !in.Open()) {
    result.start_error = "cannot make pipes";
    return result;
  }
  // A pipe of small capacity whose writing end does not block, for a child
  // that gets that end as a stream.
  if ((spec.stdout_nonblocking && !platform::os::testing::MakeSmallAndNonBlocking(out.write)) ||
      (spec.stderr_nonblocking && !platform::os::testing::MakeSmallAndNonBlocking(err.write))) {
    result.start_error = "cannot make a non-blocking pipe";
    return result;
  }
  // Everything the child needs is prepared before fork: after it, only calls
  // that are safe in a child of a threaded process are made.
  std::vector<std::string> argv_texts = {spec.program.string()};
  argv_texts.insert(argv_texts.end(), spec.args.begin(), spec.args.end());
  std::vector<std::string> env_texts = spec.env;
  std::vector<char*> argv = Pointers(argv_texts);
  std::vector<char*> envp = Pointers(env_texts);
  const std::string program = spec.program.string();
  const std::string folder = spec.working_folder.string();

  // The only reading end goes before the child starts: its writes to
  // standard output then fail.
  if (spec.stdout_closed) out.CloseRead();
  const int output = spec.stdout_fd >= 0 ? spec.stdout_fd : out.write;
  const int error_output = spec.stderr_to_stdout ? output : spec.stderr_fd >= 0 ? spec.stderr_fd : err.write;
  const ChildSetUp setup{in.read,
                         output,
                         error_output,
                         spec.file_size_limit,
                         spec.memory_limit,
                         spec.stdout_descriptor_closed,
                         spec.stderr_descriptor_closed,
                         spec.empty_dev,
                         folder,
                         program,
                         argv.data(),
                         envp.data()};
  pid_t pid = -1;
  for (int attempt = 1; pid < 0; ++attempt) {
    const Start start = StartChild(setup, spec.start_stall_limit, spec.stall_first_start && attempt == 1);
    if (start.pid < 0) {
      result.start_error = start.error;
      return result;
    }
    if (!start.stalled) {
      pid = start.pid;
    } else if (attempt == kStartAttempts) {
      result.start_error = "the child stalled before exec " + std::to_string(kStartAttempts) + " times";
      return result;
    }
  }
  out.CloseWrite();
  err.CloseWrite();
  in.CloseRead();
  std::string_view pending_input = spec.stdin_data ? std::string_view(*spec.stdin_data) : std::string_view();
  if (spec.stdin_data && pending_input.empty()) in.CloseWrite();
  if (in.write >= 0) fcntl(in.write, F_SETFL, fcntl(in.write, F_GETFL) | O_NONBLOCK);

  const auto give_up = std::chrono::steady_clock::now() + spec.time_limit;
  char buffer[16384];
  while (out.read >= 0 || err.read >= 0) {
    if (std::chrono::steady_clock::now() >= give_up) {
      result.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3];
    int count = 0;
    if (out.read >= 0) fds[count++] = {out.read, POLLIN, 0};
    if (err.read >= 0) fds[count++] = {err.read, POLLIN, 0};
    if (in.write >= 0) fds[count++] = {in.write, POLLOUT, 0};
    const int ready = poll(fds, static_cast<nfds_t>(count), MillisecondsUntil(give_up, 100));
    if (ready < 0 && errno != EINTR) break;
    for (int i = 0; i < count && ready > 0; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in.write) {
        const ssize_t n = write(in.write, pending_input.data(), pending_input.size());
        if (n > 0) pending_input.remove_prefix(static_cast<std::size_t>(n));
        if (n < 0 && errno != EAGAIN) pending_input = {};
        if (pending_input.empty()) in.CloseWrite();
        continue;
      }
      const bool is_out = fds[i].fd == out.read;
      Pipe& source = is_out ? out : err;
      std::string& sink = is_out ? result.out : result.err;
      // A reader that stops after some bytes takes no more than those.
      std::size_t wanted = sizeof buffer;
      if (is_out && spec.stdout_read_limit) wanted = std::min(wanted, *spec.stdout_read_limit - result.out_size);
      const bool slow = is_out ? spec.stdout_nonblocking : spec.stderr_nonblocking;
      const ssize_t n =
          slow ? platform::os::testing::SlowRead(source.read, buffer, wanted) : read(source.read, buffer, wanted);
      if (n > 0) {
        const std::size_t got = static_cast<std::size_t>(n);
        if (sink.size() < spec.output_kept) sink.append(buffer, std::min(got, spec.output_kept - sink.size()));
        if (is_out) result.out_size += got;
        if (is_out && spec.stdout_read_limit && result.out_size >= *spec.stdout_read_limit) source.CloseRead();
      } else if (n == 0 || errno != EINTR) {
        source.CloseRead();
      }
    }
  }
  in.CloseWrite();
  int status = 0;
  rusage usage{};
  // Output pipes closed: the child is ending; a grandchild holding them was
  // cut off by the time limit above, so this wait is bounded too.
  if (!result.timed_out) {
    while (true) {
      const pid_t done = wait4(pid, &status, WNOHANG, &usage);
      if (done == pid || done < 0) break;
      if (std::chrono::steady_clock::now() >= give_up) {
        result.timed_out = true;
        kill(pid, SIGKILL);
        break;
      }
      usleep(2000);
    }
  }
  if (result.timed_out) wait4(pid, &status, 0, &usage);
  result.peak_rss_kib = usage.ru_maxrss;
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  result.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

std::filesystem::path BuiltExecutable(const std::string& name) {
  const char* dir = std::getenv("WI_BINARY_DIR");
  if (dir == nullptr || *dir == '\0') return {};
  return std::filesystem::path(dir) / name;
}

}  // namespace wi::tests::support
