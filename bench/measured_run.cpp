/*
 * Spawns a program with its output directed to memory files, waits for it while a watchdog thread
 * holds the time limit, and turns the wait status and resource usage into a MeasuredRun. If the
 * files, the spawn or the wait fail, the result comes back early with start_error set. Output is
 * read back only after the child has been reaped.
 */
#include "bench/measured_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace wi::bench {
namespace {

// A file in memory that the child writes its output to: unlike a pipe it
// never fills up, so the parent need not read while it waits.
class MemoryFile {
 public:
  // Close-on-exec keeps this descriptor out of the child, which gets only the duplicates made for
  // its standard streams.
  explicit MemoryFile(const char* name) : fd_(memfd_create(name, MFD_CLOEXEC)) {}
  ~MemoryFile() {
    if (fd_ >= 0) close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  int fd() const { return fd_; }
  std::string Content() const {
    std::string content;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
      // The child's duplicate shares this descriptor's file offset, which its writes have moved to
      // the end. Reading by explicit position starts at byte 0 regardless.
      const ssize_t n = pread(fd_, buffer, sizeof buffer, offset);
      if (n <= 0) break;
      content.append(buffer, static_cast<std::size_t>(n));
      offset += n;
    }
    return content;
  }

 private:
  int fd_;
};

// Kills the child when the time limit passes before Cancel.
class Watchdog {
 public:
  Watchdog(pid_t pid, std::chrono::milliseconds limit)
      : thread_([this, pid, limit] {
          std::unique_lock lock(mutex_);
          // The predicate covers a Cancel that comes before this wait begins, and it keeps a
          // spurious wakeup from counting as the time limit.
          if (!cancelled_changed_.wait_for(lock, limit, [this] { return cancelled_; })) {
            fired_ = true;
            kill(pid, SIGKILL);
          }
        }) {}
  ~Watchdog() { Cancel(); }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  // Stops the watchdog; true when it had killed the child.
  bool Cancel() {
    {
      // Setting the flag under the mutex keeps the notification from falling between the thread's
      // check and its sleep.
      std::lock_guard lock(mutex_);
      cancelled_ = true;
    }
    cancelled_changed_.notify_all();
    // After the join fired_ can be read without the lock. The joinable test lets the destructor
    // call Cancel again after an explicit call.
    if (thread_.joinable()) thread_.join();
    return fired_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cancelled_changed_;
  bool cancelled_ = false;
  bool fired_ = false;
  // Declared last so that the mutex, condition and flags exist before the thread starts using
  // them.
  std::thread thread_;
};

std::chrono::microseconds Microseconds(const timeval& tv) {
  return std::chrono::seconds(tv.tv_sec) + std::chrono::microseconds(tv.tv_usec);
}

}  // namespace

MeasuredRun RunMeasured(const tests::support::RunSpec& spec) {
  MeasuredRun run;
  MemoryFile out("wi-bench-out");
  MemoryFile err("wi-bench-err");
  if (out.fd() < 0 || err.fd() < 0) {
    run.start_error = std::string("memfd_create: ") + std::strerror(errno);
    return run;
  }

  std::string program = spec.program.string();
  std::vector<std::string> args = spec.args;
  // The pointers refer into program and args, so neither may change or go away before the spawn.
  // The program path doubles as argv[0].
  std::vector<char*> argv = {program.data()};
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = spec.env;
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  // Returns the error number itself rather than setting errno, and takes the path as given without
  // searching PATH.
  const int spawn_error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawn_error != 0) {
    run.start_error = "posix_spawn " + program + ": " + std::strerror(spawn_error);
    return run;
  }

  Watchdog watchdog(pid, spec.time_limit);
  int status = 0;
  rusage usage{};
  pid_t reaped;
  do {
    reaped = wait4(pid, &status, 0, &usage);
  } while (reaped < 0 && errno == EINTR);
  // Taken before Cancel, so joining the watchdog thread does not count as the child's time.
  run.wall = std::chrono::steady_clock::now() - start;
  run.timed_out = watchdog.Cancel();
  if (reaped < 0) {
    run.start_error = std::string("wait4: ") + std::strerror(errno);
    return run;
  }

  // A child killed at the time limit keeps exit_code -1 and gets signal 9.
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.user = Microseconds(usage.ru_utime);
  run.system = Microseconds(usage.ru_stime);
  run.max_rss_kib = usage.ru_maxrss;
  run.out = out.Content();
  run.err = err.Content();
  return run;
}

}  // namespace wi::bench
