/*
 * Each search lives on the caller's stack and reaches its enumeration callback through LPARAM, so
 * the result is ready when the enumeration call returns.
 */
#include "automation/WindowSearch.h"

#include "automation/DriverError.h"

namespace {

struct ProcessWindows {
  DWORD processId;
  std::vector<HWND> windows;
  CallbackFailure failure;
};

BOOL CALLBACK CollectWindowOfProcess(HWND window, LPARAM state) noexcept {
  auto& search = *reinterpret_cast<ProcessWindows*>(state);
  // push_back can throw, and an exception leaving this noexcept callback would end the program.
  return search.failure.Run([&] {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId) search.windows.push_back(window);
    return true;
  });
}

struct ControlIdSearch {
  int id;
  HWND found;
};

BOOL CALLBACK StopAtControlId(HWND window, LPARAM state) noexcept {
  auto& search = *reinterpret_cast<ControlIdSearch*>(state);
  if (GetDlgCtrlID(window) != search.id) return TRUE;
  search.found = window;
  // Ends the enumeration, so the first of several windows with the same ID is kept.
  return FALSE;
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
  ProcessWindows search{processId, {}, {}};
  EnumWindows(CollectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
  search.failure.RethrowIfAny();
  return search.windows;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, 256);
  // A failed call returns 0 and gives an empty string.
  return std::wstring(name, length > 0 ? length : 0);
}

HWND DescendantWithControlId(HWND root, int id) {
  ControlIdSearch search{id, nullptr};
  // Visits nested children too, not just root's direct ones.
  EnumChildWindows(root, StopAtControlId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
