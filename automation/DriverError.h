#pragma once

// How a step of the driver fails: the one error of this library.

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

// A user action that could not be done, an observation that did not come
// within its time, or something a step needs (a process, a file, a folder, a
// registry key) that the system refused; the tests' own helpers throw it too.
// The test that made the step fails with this message; the tour and the
// benchmark stop with it.
class DriverError : public std::runtime_error {
 public:
  explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};

// A failure inside a function of the driver that Windows calls (a walk's
// callback, the answer to a sent message): no exception may unwind through
// Windows' code, so it is kept here and thrown again once that code has
// returned to the driver.
class CallbackFailure {
 public:
  // Runs the callback's work; false when it failed, or failed before, so
  // that a walk stops.
  template <class Work>
  bool Run(Work&& work) noexcept {
    if (failure_) return false;
    try {
      return std::forward<Work>(work)();
    } catch (...) {
      failure_ = std::current_exception();
      return false;
    }
  }

  void RethrowIfAny() {
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  std::exception_ptr failure_;
};
