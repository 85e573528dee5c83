/*
 * Finds windows of another process by enumeration, with callbacks that fill a search struct passed
 * by address through LPARAM. Component names are kept as global atoms in a window property: a
 * search by name looks up the atom once and compares numbers, while the reverse walks up the
 * parents and turns the first atom found into text.
 */
#include "testing/WindowSearch.h"

namespace {

struct ProcessWindows {
  DWORD processId;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindowOfProcess(HWND window, LPARAM state) {
  auto& search = *reinterpret_cast<ProcessWindows*>(state);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId) search.windows.push_back(window);
  return TRUE;
}

struct ComponentSearch {
  ATOM name;
  HWND found;
};

constexpr wchar_t kComponentNameProperty[] = L"ComponentName";

ATOM ComponentAtomOf(HWND window) {
  // A window without the property yields a null handle and so atom 0, which stands for no name.
  return static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(window, kComponentNameProperty)));
}

BOOL CALLBACK StopAtComponent(HWND window, LPARAM state) {
  auto& search = *reinterpret_cast<ComponentSearch*>(state);
  if (ComponentAtomOf(window) != search.name) return TRUE;
  search.found = window;
  // FALSE ends the enumeration at the first match.
  return FALSE;
}

std::wstring ComponentNameOf(HWND window) {
  const ATOM atom = ComponentAtomOf(window);
  if (atom == 0) return {};
  wchar_t name[256];
  const UINT length = GlobalGetAtomNameW(atom, name, 256);
  return std::wstring(name, length);
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
  ProcessWindows search{processId, {}};
  EnumWindows(CollectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, length > 0 ? length : 0);
}

HWND FindComponent(HWND root, std::wstring_view name) {
  const ATOM atom = GlobalFindAtomW(std::wstring(name).c_str());
  // Without this return, atom 0 would match every window that has no name.
  if (atom == 0) return nullptr;
  // EnumChildWindows visits only the windows below root.
  if (ComponentAtomOf(root) == atom) return root;
  ComponentSearch search{atom, nullptr};
  EnumChildWindows(root, StopAtComponent, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring ComponentHolding(HWND window) {
  for (HWND w = window; w != nullptr; w = GetAncestor(w, GA_PARENT)) {
    std::wstring name = ComponentNameOf(w);
    if (!name.empty()) return name;
  }
  return {};
}
