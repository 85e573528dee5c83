#include "platform/window/ErrorBox.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/ApplicationTitle.h"
#include "platform/system/ExecutablePath.h"

namespace {

bool boxShowing = false;
HWND boxOwner = nullptr;
std::wstring boxTitle;

// The enabled, visible windows of this thread other than the box's owner,
// which the box disables itself. The walk calls back from user32, where no
// exception may pass: the room for the list is made before it, from a count.
std::vector<HWND> OtherEnabledWindows(HWND owner) {
  const DWORD thread = GetCurrentThreadId();
  std::size_t count = 0;
  EnumThreadWindows(
      thread,
      [](HWND, LPARAM counted) noexcept CALLBACK -> BOOL {
        ++*reinterpret_cast<std::size_t*>(counted);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  struct Listing {
    HWND owner;
    std::vector<HWND> windows;
  } listing{owner, {}};
  listing.windows.reserve(count);
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM parameter) noexcept CALLBACK -> BOOL {
        auto& l = *reinterpret_cast<Listing*>(parameter);
        if (window == l.owner || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
        if (l.windows.size() == l.windows.capacity()) return FALSE;  // only a window made since the count
        l.windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&listing));
  return std::move(listing.windows);
}

}  // namespace

void ShowErrorBox(std::wstring_view message) {
  if (boxShowing) return;
  struct ShowingFlag {
    ShowingFlag() { boxShowing = true; }
    ~ShowingFlag() { boxShowing = false; }
  } showing;
  const std::wstring text = std::wstring(message) + L".";
  const std::wstring title = boxTitle.empty() ? ApplicationTitleFromPath(ExecutablePath()) : boxTitle;
  HWND owner = boxOwner;
  HWND active = GetActiveWindow();
  ReleaseCapture();
  const std::vector<HWND> disabled = OtherEnabledWindows(owner);
  for (HWND window : disabled) EnableWindow(window, FALSE);
  MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
  for (HWND window : disabled) EnableWindow(window, TRUE);
  if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
}

void SetErrorBoxOwner(HWND owner, std::wstring title) {
  boxOwner = owner;
  boxTitle = std::move(title);
}
