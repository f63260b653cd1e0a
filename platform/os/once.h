#pragma once
// Once: runs a function once, as std::call_once does, but in the caller's own
// frames. std::call_once goes through the C library's pthread_once, and the
// program's statically linked unwinder cannot carry an exception (running out
// of memory) through that C frame: the process would abort instead of ending
// through the failure flow.

#include <atomic>
#include <mutex>
#include <utility>

namespace wi::platform::os {

class Once {
 public:
  // Runs f unless a call has finished already; a throw leaves it to run again.
  template <class F>
  void Call(F&& f) {
    if (done_.load(std::memory_order_acquire)) return;
    const std::lock_guard hold(mutex_);
    if (done_.load(std::memory_order_relaxed)) return;
    std::forward<F>(f)();
    done_.store(true, std::memory_order_release);
  }

 private:
  std::atomic<bool> done_{false};
  std::mutex mutex_;
};

}  // namespace wi::platform::os
