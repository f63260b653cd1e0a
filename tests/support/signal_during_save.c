/* Preloaded into the plug-in by the interrupted-save test: sends the process
 * the signal named by WI_TEST_SIGNAL_NUMBER at one moment of a save, counted
 * from the creation of its temporary file (a path holding ".tmp-"):
 *   WI_TEST_SIGNAL_MOMENT=k   raises it at the k-th file call from then on,
 *                             just after (k even) or just before (k odd) the
 *                             call; moment 0 is just after the file appeared;
 *   WI_TEST_SIGNAL_DELAY_US=d raises it d microseconds after the file
 *                             appeared, wherever the process is then.
 * The calls themselves go on as usual (if the signal let the process live). */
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

static int saving = 0;
static long moment = 0;

static int SignalNumber(void) {
  const char* text = getenv("WI_TEST_SIGNAL_NUMBER");
  return text != NULL ? atoi(text) : 0;
}

static void OnAlarm(int unused) {
  (void)unused;
  raise(SignalNumber());
}

/* One moment of the save: raises the signal when it is the chosen one. */
static void Moment(void) {
  if (!saving) return;
  const char* text = getenv("WI_TEST_SIGNAL_MOMENT");
  if (text != NULL && *text != '\0' && atol(text) == moment) raise(SignalNumber());
  ++moment;
}

static void SaveBegins(const char* path, int fd) {
  if (saving || fd < 0 || path == NULL || strstr(path, ".tmp-") == NULL) return;
  saving = 1;
  const char* delay = getenv("WI_TEST_SIGNAL_DELAY_US");
  if (delay != NULL && *delay != '\0') {
    signal(SIGALRM, OnAlarm);
    const long us = atol(delay) > 0 ? atol(delay) : 1; /* a zero timer would not start */
    struct itimerval timer;
    memset(&timer, 0, sizeof timer);
    timer.it_value.tv_sec = us / 1000000;
    timer.it_value.tv_usec = us % 1000000;
    setitimer(ITIMER_REAL, &timer, NULL);
  }
  Moment();
}

#define NEXT(name, type) ((type)dlsym(RTLD_NEXT, name))

static int OpenVia(const char* name, const char* path, int flags, mode_t mode) {
  int (*next)(const char*, int, ...) = NEXT(name, int (*)(const char*, int, ...));
  const int fd = next(path, flags, mode);
  if (saving) {
    Moment();
  } else {
    SaveBegins(path, fd);
  }
  return fd;
}

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  return OpenVia("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  return OpenVia("open64", path, flags, mode);
}

/* The other calls of a save: each has a moment before and one after. */
#define AROUND(call)              \
  Moment();                       \
  __typeof__(call) result = call; \
  Moment();                       \
  return result

ssize_t write(int fd, const void* data, size_t size) {
  AROUND(NEXT("write", ssize_t(*)(int, const void*, size_t))(fd, data, size));
}
int fsync(int fd) { AROUND(NEXT("fsync", int (*)(int))(fd)); }
int close(int fd) { AROUND(NEXT("close", int (*)(int))(fd)); }
int fchmod(int fd, mode_t mode) { AROUND(NEXT("fchmod", int (*)(int, mode_t))(fd, mode)); }
int link(const char* from, const char* to) { AROUND(NEXT("link", int (*)(const char*, const char*))(from, to)); }
int rename(const char* from, const char* to) { AROUND(NEXT("rename", int (*)(const char*, const char*))(from, to)); }
int unlink(const char* path) { AROUND(NEXT("unlink", int (*)(const char*))(path)); }
