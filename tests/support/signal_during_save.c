/* Preloaded into the plug-in by the interrupted-save test: sends the process
 * the signal named by WI_TEST_SIGNAL_NUMBER at one moment of a save, counted
 * from the creation of its temporary file (a path holding ".tmp-"):
 *   WI_TEST_SIGNAL_MOMENT=k   raises it at the k-th file call from then on,
 *                             just after (k even) or just before (k odd) the
 *                             call; moment 0 is just after the file appeared;
 *   WI_TEST_SIGNAL_DELAY_US=d raises it d microseconds after the file
 *                             appeared, wherever the process is then.
 * The calls themselves go on as usual (if the signal let the process live).
 *
 * The wrapped calls also run inside the program's own signal handler (its
 * clean-up unlinks the temporary file), and the alarm's handler runs wherever
 * the process is. So the settings are read and the calls resolved once, when
 * the library is loaded: nothing on a signal's path calls dlsym or getenv,
 * allocates or takes a lock. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

static volatile sig_atomic_t saving = 0;
static volatile sig_atomic_t moment = 0;
static int signal_number = 0;
static long chosen_moment = -1; /* none */
static long delay_us = -1;      /* none */

static int (*next_open)(const char*, int, ...);
static int (*next_open64)(const char*, int, ...);
static ssize_t (*next_write)(int, const void*, size_t);
static int (*next_fsync)(int);
static int (*next_close)(int);
static int (*next_fchmod)(int, mode_t);
static int (*next_link)(const char*, const char*);
static int (*next_rename)(const char*, const char*);
static int (*next_unlink)(const char*);

static long Setting(const char* name) {
  const char* text = getenv(name);
  return text != NULL && *text != '\0' ? atol(text) : -1;
}

/* Runs when the library is loaded, before the program's main. A wrapped call
 * made earlier still (by another library's constructor) resolves the calls
 * itself; no signal can be on its way then, since no save has begun. */
__attribute__((constructor)) static void Resolve(void) {
  if (next_unlink != NULL) return;
  next_open = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  next_open64 = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open64");
  next_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  next_fsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  next_close = (int (*)(int))dlsym(RTLD_NEXT, "close");
  next_fchmod = (int (*)(int, mode_t))dlsym(RTLD_NEXT, "fchmod");
  next_link = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "link");
  next_rename = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  signal_number = (int)Setting("WI_TEST_SIGNAL_NUMBER");
  chosen_moment = Setting("WI_TEST_SIGNAL_MOMENT");
  delay_us = Setting("WI_TEST_SIGNAL_DELAY_US");
  /* Last: its being set tells that all the rest is. */
  next_unlink = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
}

static void OnAlarm(int unused) {
  (void)unused;
  raise(signal_number);
}

/* One moment of the save: raises the signal when it is the chosen one. */
static void Moment(void) {
  if (!saving) return;
  if (chosen_moment >= 0 && chosen_moment == moment) raise(signal_number);
  moment = moment + 1;
}

static void SaveBegins(const char* path, int fd) {
  if (saving || fd < 0 || path == NULL || strstr(path, ".tmp-") == NULL) return;
  saving = 1;
  if (delay_us >= 0) {
    /* When the test's signal is SIGALRM the timer's own signal is it, left to
     * the program; a handler that raised it again would run for ever. */
    if (signal_number != SIGALRM) signal(SIGALRM, OnAlarm);
    const long us = delay_us > 0 ? delay_us : 1; /* a zero timer would not start */
    struct itimerval timer;
    memset(&timer, 0, sizeof timer);
    timer.it_value.tv_sec = us / 1000000;
    timer.it_value.tv_usec = us % 1000000;
    setitimer(ITIMER_REAL, &timer, NULL);
  }
  Moment();
}

static int OpenVia(int (*next)(const char*, int, ...), const char* path, int flags, mode_t mode) {
  const int fd = next(path, flags, mode);
  if (saving) {
    Moment();
  } else {
    SaveBegins(path, fd);
  }
  return fd;
}

/* O_TMPFILE holds O_DIRECTORY's bit: only all of its bits pass a mode. */
#define MODE_ARGUMENT(flags, mode)                                  \
  mode_t mode = 0;                                                  \
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) { \
    va_list args;                                                   \
    va_start(args, flags);                                          \
    mode = va_arg(args, mode_t);                                    \
    va_end(args);                                                   \
  }

int open(const char* path, int flags, ...) {
  MODE_ARGUMENT(flags, mode);
  Resolve();
  return OpenVia(next_open, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  MODE_ARGUMENT(flags, mode);
  Resolve();
  return OpenVia(next_open64, path, flags, mode);
}

/* The other calls of a save: each has a moment before and one after. */
#define AROUND(next, ...)                                   \
  Resolve();                                                \
  Moment();                                                 \
  __typeof__(next(__VA_ARGS__)) result = next(__VA_ARGS__); \
  Moment();                                                 \
  return result

ssize_t write(int fd, const void* data, size_t size) { AROUND(next_write, fd, data, size); }
int fsync(int fd) { AROUND(next_fsync, fd); }
int close(int fd) { AROUND(next_close, fd); }
int fchmod(int fd, mode_t mode) { AROUND(next_fchmod, fd, mode); }
int link(const char* from, const char* to) { AROUND(next_link, from, to); }
int rename(const char* from, const char* to) { AROUND(next_rename, from, to); }
int unlink(const char* path) { AROUND(next_unlink, path); }
