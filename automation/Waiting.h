#pragma once

// Every wait of the driver is bounded.

#include <windows.h>

#include <chrono>

// Long enough for a dialog to come up on a loaded machine; a step that takes
// longer has failed.
inline constexpr std::chrono::milliseconds kStepTimeout{10000};

// Checks condition until it holds or timeout has passed; returns whether it held.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = kStepTimeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Sleep(20);
  }
}
