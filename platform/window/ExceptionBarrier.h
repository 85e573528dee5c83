#pragma once

#include <utility>

// The barrier between Windows' code and ours. Every function of ours that
// Windows calls (a window procedure, a hook, a walk's callback) either runs
// its work through RunGuarded or can throw nothing and is declared noexcept:
// a C++ exception never unwinds through Windows' frames, which cannot pass it.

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
