#pragma once
// Once: runs a function once, as std::call_once does, but in the caller's own
// frames. std::call_once goes through the C library's pthread_once, and the
// program's statically linked unwinder cannot carry an exception (running out
// of memory) through that C frame: the process would abort instead of ending
// through the failure flow. It holds only an atomic, so it can be constant
// initialised on every system (the Windows toolchain's std::mutex cannot).

#include <atomic>
#include <thread>
#include <utility>

namespace wi::platform::os {

class Once {
 public:
  // Runs f unless a call has finished already; a throw leaves it to run again.
  // A second thread that comes while f runs waits for it to end.
  template <class F>
  void Call(F&& f) {
    for (;;) {
      int state = state_.load(std::memory_order_acquire);
      if (state == kDone) return;
      if (state == kIdle && state_.compare_exchange_strong(state, kRunning, std::memory_order_acquire)) break;
      std::this_thread::yield();
    }
    struct Settle {
      std::atomic<int>& state;
      bool finished = false;
      ~Settle() { state.store(finished ? kDone : kIdle, std::memory_order_release); }
    } settle{state_};
    std::forward<F>(f)();
    settle.finished = true;
  }

 private:
  static constexpr int kIdle = 0;
  static constexpr int kRunning = 1;
  static constexpr int kDone = 2;
  std::atomic<int> state_{kIdle};
};

}  // namespace wi::platform::os
