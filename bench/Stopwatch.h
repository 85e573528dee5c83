/*
 * Measures how long a callable takes: MicrosecondsOf starts a Stopwatch, runs the action once and
 * returns the elapsed time.
 */
#pragma once

#include <windows.h>

// Wall-clock time from the performance counter, started at construction.
class Stopwatch {
 public:
  Stopwatch() { QueryPerformanceCounter(&start_); }

  double Microseconds() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - start_.QuadPart) * 1e6 / static_cast<double>(Frequency());
  }

 private:
  static LONGLONG Frequency() {
    // Queried once, at the first call, since the frequency stays fixed while the system runs.
    static const LONGLONG frequency = [] {
      LARGE_INTEGER value;
      QueryPerformanceFrequency(&value);
      return value.QuadPart;
    }();
    return frequency;
  }

  LARGE_INTEGER start_;
};

template <class Action>
double MicrosecondsOf(Action&& action) {
  const Stopwatch stopwatch;
  action();
  return stopwatch.Microseconds();
}
