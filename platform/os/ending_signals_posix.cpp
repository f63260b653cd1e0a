/*
 * Builds two signal sets, each once on first use, and hands out references to them. The second
 * starts as a copy of the first, so a signal added to the first is held back too unless it is also
 * taken out there.
 */
#include <initializer_list>

#include "platform/os/ending_signals.h"

namespace wi::platform::os {
namespace {

sigset_t MakeEndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : {
           SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
           SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
           SIGSTKFLT,
#endif
#ifdef SIGIO
           SIGIO,
#endif
#ifdef SIGPOLL
           SIGPOLL,
#endif
#ifdef SIGPWR
           SIGPWR,
#endif
#ifdef SIGEMT
           SIGEMT,
#endif
#ifdef SIGLOST
           SIGLOST,
#endif
       }) {
    // SIGIO and SIGPOLL share a number on Linux; adding a signal twice changes nothing.
    sigaddset(&set, signal_number);
  }
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  // glibc works out SIGRTMIN at run time, keeping the lowest real-time signals for itself.
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) sigaddset(&set, signal_number);
#endif
  return set;
}

sigset_t MakeHeldBackSignals() {
  sigset_t set = EndingSignals();
  for (const int signal_number : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS}) sigdelset(&set, signal_number);
  return set;
}

}  // namespace

const sigset_t& EndingSignals() {
  static const sigset_t set = MakeEndingSignals();
  return set;
}

const sigset_t& HeldBackSignals() {
  static const sigset_t set = MakeHeldBackSignals();
  return set;
}

}  // namespace wi::platform::os
