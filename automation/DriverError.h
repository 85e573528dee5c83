#pragma once

// How a step of the driver fails: the one error of this library.

#include <stdexcept>
#include <string>

// A user action that could not be done, an observation that did not come
// within its time, or something a step needs (a process, a file, a folder, a
// registry key) that the system refused; the tests' own helpers throw it too.
// The test that made the step fails with this message; the tour and the
// benchmark stop with it.
class DriverError : public std::runtime_error {
 public:
  explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};
