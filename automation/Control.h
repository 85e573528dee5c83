#pragma once

// One window of the running editor, acted on and read from outside as a user
// would see it.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

class Control {
 public:
  Control(HWND window, HANDLE editorProcess) : window_(window), process_(editorProcess) {}

  HWND Handle() const { return window_; }

  std::wstring Text() const;
  // The whole text at once, as pasting it would (the edit reports the change).
  void SetText(std::wstring_view text) const;
  // A click of a button; returns before the click's handler has run.
  void Click() const;
  bool IsVisible() const;
  bool IsEnabled() const;
  // Outer frame in screen coordinates.
  RECT Frame() const;

  // A drop-down list: its entries, and the selected one (-1 for none).
  std::vector<std::wstring> Items() const;
  int SelectedIndex() const;

  // A page control: the captions of its tabs, the active one, and a page
  // switch as the user makes it (the control reports the change).
  std::vector<std::wstring> PageCaptions() const;
  int ActivePage() const;
  void ChoosePage(int index) const;
  // A mouse click on the page's tab, posted: it returns before the editor
  // has handled it, and a click on the tab already shown reports nothing.
  void ClickPageTab(int index) const;

  // A window command as the title bar's buttons or the taskbar entry give it
  // (SC_MINIMIZE, SC_RESTORE, SC_CLOSE).
  void SystemCommand(WPARAM command) const;
  // Visible and not minimised.
  bool IsOnScreen() const;

  // A top-level window: the message the system sends when the window comes
  // to a monitor of that DPI, with the frame it suggests there.
  void ChangeDpi(int dpi, const RECT& suggestedFrame) const;

 private:
  HWND window_;
  HANDLE process_;
};
