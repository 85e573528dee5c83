#pragma once

// One of the editor's error boxes, as a window seen from outside.

#include <windows.h>

#include <string>

class ErrorBoxWindow {
 public:
  explicit ErrorBoxWindow(HWND box) : box_(box) {}

  // A top-level window of the editor that is a message box (it has the
  // message text).
  static bool IsErrorBox(HWND window);

  std::wstring Text() const;
  std::wstring Caption() const;
  HWND Owner() const { return GetWindow(box_, GW_OWNER); }

  // Presses OK; returns once the box has gone.
  void PressOk() const;

 private:
  HWND box_;
};
