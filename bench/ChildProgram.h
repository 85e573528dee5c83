#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/system/ScopedHandles.h"

// One program of the comparison, started with the save's path as its one
// argument and timed until its main window is on the screen and idle: from
// just before CreateProcessW until the process waits for input, its visible
// top-level window with the caption exists, and a WM_NULL sent to that
// window has come back. Ended by the destructor, and by a constructor that
// fails once the process has started.
class ChildProgram {
 public:
  // label names the program in failures.
  ChildProgram(const std::string& label, const std::wstring& executable, const std::wstring& savePath,
               std::wstring_view caption);
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  double StartupMilliseconds() const { return startupMilliseconds_; }
  HWND MainWindow() const { return mainWindow_; }
  HANDLE Process() const { return process_.hProcess; }
  // The most memory the process has held so far. Under Wine this is the
  // high-water mark of the resident set of the process (VmHWM).
  std::size_t PeakWorkingSetBytes() const;
  // Every window below the main window.
  int DescendantWindowCount() const;

 private:
  HWND WaitForMainWindow(std::wstring_view caption) const;

  std::string label_;

  // Ends the process as it goes: a member, so also when the constructor
  // throws, which runs no destructor of the program's own.
  struct EndedProcess : ScopedProcessInformation {
    ~EndedProcess();
  };
  EndedProcess process_;
  HWND mainWindow_ = nullptr;
  double startupMilliseconds_ = 0;
};
