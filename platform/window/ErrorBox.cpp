/*
 * Shows a failure in a message box while the thread's other windows are disabled, then enables
 * them and gives the activation back. The owner and caption set by SetErrorBoxOwner are kept for
 * later boxes. The message box runs its own message loop, so window code can fail and call
 * ShowErrorBox again while it is up; boxShowing makes that call return at once.
 */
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
// which the box disables itself.
std::vector<HWND> DisableOtherWindows(HWND owner) {
  std::vector<HWND> disabled;
  struct Context {
    HWND owner;
    std::vector<HWND>* disabled;
  } context{owner, &disabled};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM parameter) CALLBACK -> BOOL {
        auto& c = *reinterpret_cast<Context*>(parameter);
        if (window != c.owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
          EnableWindow(window, FALSE);
          // Remembers just the windows disabled here, so one that was disabled before stays so
          // after the box.
          c.disabled->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&context));
  return disabled;
}

}  // namespace

void ShowErrorBox(std::wstring_view message) {
  if (boxShowing) return;
  // The destructor clears the flag even when making the text or title throws; otherwise no later
  // box could appear.
  struct ShowingFlag {
    ShowingFlag() { boxShowing = true; }
    ~ShowingFlag() { boxShowing = false; }
  } showing;
  const std::wstring text = std::wstring(message) + L".";
  const std::wstring title = boxTitle.empty() ? ApplicationTitleFromPath(ExecutablePath()) : boxTitle;
  HWND owner = boxOwner;
  HWND active = GetActiveWindow();
  // A control that still held the mouse capture would go on receiving the mouse input.
  ReleaseCapture();
  const std::vector<HWND> disabled = DisableOtherWindows(owner);
  MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
  for (HWND window : disabled) EnableWindow(window, TRUE);
  // Comes after the windows are enabled again, and checks the handle because the window may have
  // been destroyed while the box was up.
  if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
}

void SetErrorBoxOwner(HWND owner, std::wstring title) {
  boxOwner = owner;
  boxTitle = std::move(title);
}
