#pragma once

// GoogleTest's place for a platform's own pieces, found before its own empty
// one. Its signal that lets a new thread start is made of std::mutex and
// std::condition_variable, which the win32 thread model's C++ library does not
// have in GCC 12; here it is a Win32 event, as on every Windows.

#include <windows.h>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  Notification() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Notification() { CloseHandle(event_); }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { SetEvent(event_); }
  void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

 private:
  HANDLE event_;
};

}  // namespace testing::internal
