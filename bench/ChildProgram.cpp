/*
 * Starts a program, polls until its captioned window shows, and then answers questions about the
 * process and its windows. The constructor fills process_, then mainWindow_, then the time; the
 * queries rely on the first two.
 */
#include "ChildProgram.h"

#include <psapi.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Stopwatch.h"
#include "automation/WindowSearch.h"

namespace {

// Bounds each of the constructor's three waits separately, so a slow start may take about 90 s
// before it fails.
constexpr DWORD kStartTimeoutMilliseconds = 30000;

std::wstring TitleOf(HWND window) {
  wchar_t title[256];
  const int length = GetWindowTextW(window, title, 256);
  return std::wstring(title, length > 0 ? length : 0);
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

}  // namespace

ChildProgram::ChildProgram(const std::string& label, const std::wstring& executable, const std::wstring& savePath,
                           std::wstring_view caption)
    : label_(label) {
  // The quotes keep a path with spaces one argument. CreateProcessW may write into the command
  // line, so it gets a mutable buffer.
  std::wstring commandLine = L"\"" + executable + L"\" \"" + savePath + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  const Stopwatch stopwatch;
  if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_)) {
    throw std::runtime_error("cannot start " + label_ + " (error " + std::to_string(GetLastError()) + ")");
  }
  // The result is ignored: going idle does not prove that the window is visible, which the search
  // below settles.
  WaitForInputIdle(process_.hProcess, kStartTimeoutMilliseconds);
  mainWindow_ = WaitForMainWindow(caption);
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutW(mainWindow_, WM_NULL, 0, 0, SMTO_NORMAL, kStartTimeoutMilliseconds, &ignored)) {
    throw std::runtime_error(label_ + " does not answer");
  }
  startupMilliseconds_ = stopwatch.Microseconds() / 1000;
}

ChildProgram::EndedProcess::~EndedProcess() {
  if (hProcess == nullptr) return;
  TerminateProcess(hProcess, 0);
  // TerminateProcess returns before the process is gone; the wait ensures its files are closed
  // before the caller checks or rewrites the save.
  WaitForSingleObject(hProcess, INFINITE);
}

HWND ChildProgram::WaitForMainWindow(std::wstring_view caption) const {
  const Stopwatch waited;
  for (;;) {
    for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
      if (IsWindowVisible(window) && TitleOf(window) == caption) return window;
    }
    // The wait of 1 ms is both the pause between searches and the test for a program that ended
    // early.
    if (WaitForSingleObject(process_.hProcess, 1) == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(process_.hProcess, &code);
      throw std::runtime_error(label_ + " ended with " + std::to_string(code) + " before its window came up");
    }
    if (waited.Microseconds() > kStartTimeoutMilliseconds * 1000.0) {
      throw std::runtime_error("no window of " + label_ + " within 30 s");
    }
  }
}

std::size_t ChildProgram::PeakWorkingSetBytes() const {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process_.hProcess, &counters, sizeof counters)) {
    throw std::runtime_error("the memory of " + label_ + " cannot be read");
  }
  return counters.PeakWorkingSetSize;
}

int ChildProgram::DescendantWindowCount() const {
  int count = 0;
  // EnumChildWindows also visits children of children, so nested controls count.
  EnumChildWindows(mainWindow_, CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}
