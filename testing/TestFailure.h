#pragma once

// For tests only: runs an action that must fail with E.

#include <gtest/gtest.h>

#include <string>

// The message of the E that action throws. A test fails if nothing is thrown;
// an exception of another class goes on to the test runner, which fails it.
template <class E, class Action>
std::wstring MessageOfFailure(Action&& action) {
  try {
    action();
  } catch (const E& failure) {
    return failure.Message();
  }
  ADD_FAILURE() << "nothing was thrown";
  return {};
}
