/* Preloaded into the plug-in by the signal tests: raises the signal named by
 * WI_TEST_SIGNAL_AT_LINK in the process itself just as it is about to link or
 * rename a finished temporary file into place, the moment an interrupted save
 * would leave that file behind. With WI_TEST_FAULT_AT_LINK set it writes
 * through a null pointer there instead: a real fault, as a bug would make,
 * while the save holds its interrupts back. The call then goes on as usual
 * (if the signal let the process live). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

/* Read at the fault, so the compiler cannot see the null pointer and put a
 * trap of its own in place of the write. */
static int* volatile nowhere = NULL;

/* Not checked by UndefinedBehaviorSanitizer, which would end the process at
 * the write with a report of its own instead of letting it fault. */
__attribute__((no_sanitize("undefined"))) static void Fault(void) { *nowhere = 1; }

static void RaiseConfigured(void) {
  const char* fault = getenv("WI_TEST_FAULT_AT_LINK");
  if (fault != NULL && *fault != '\0') Fault();
  const char* name = getenv("WI_TEST_SIGNAL_AT_LINK");
  if (name != NULL && *name != '\0') raise(atoi(name));
}

int link(const char* from, const char* to) {
  RaiseConfigured();
  int (*next)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "link");
  return next(from, to);
}

int rename(const char* from, const char* to) {
  RaiseConfigured();
  int (*next)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  return next(from, to);
}
