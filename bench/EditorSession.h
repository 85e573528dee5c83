#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

#include "testing/FormComponents.h"

// The running editor's window, driven from this process by sent messages.
// Each call returns once the editor has handled the message, handlers
// included; a message the editor does not answer within seconds (an error
// box waiting for a user) fails.
class EditorSession {
 public:
  EditorSession(HWND mainWindow, FormComponents components)
      : mainWindow_(mainWindow), components_(std::move(components)) {}

  HWND MainWindow() const { return mainWindow_; }
  // The window of a component by its form name.
  HWND Component(std::wstring_view name) const;

  LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // Send, timed in microseconds. The editor first paints what the messages
  // before invalidated, untimed, so that the timed one waits for no painting.
  double TimedSend(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SetText(std::wstring_view component, std::wstring_view text) const;
  std::wstring Text(std::wstring_view component) const;
  // As the user's click on the page's tab: the page control reports the change.
  void ChoosePage(int index) const;

 private:
  HWND mainWindow_;
  FormComponents components_;
};
