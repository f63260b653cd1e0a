/* Preloaded into the plug-in by the signal tests: raises the signal named by
 * WI_TEST_SIGNAL_AT_LINK in the process itself just as it is about to link or
 * rename a finished temporary file into place, the moment an interrupted save
 * would leave that file behind. The call then goes on as usual (if the
 * signal let the process live). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

static void RaiseConfigured(void) {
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
