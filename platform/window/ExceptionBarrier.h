#pragma once

#include <utility>

// Shows the failure being handled in the error box. Only for a catch block.
void ShowCurrentException() noexcept;

// Runs work and shows any failure that leaves it; nothing passes on to the
// caller, so Windows' own code never sees a C++ exception. Returns whether
// work completed.
template <class Work>
bool RunGuarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}
