#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "automation/FormComponents.h"

// The running window of the editor or of the bare window, driven from this
// process by sent messages. Each call returns once the program has handled
// the message, handlers included; a message it does not answer within
// seconds (an error box waiting for a user) fails.
class EditorSession {
 public:
  // The editor's window, whose components have the control IDs its form
  // description gives them.
  EditorSession(HWND mainWindow, FormComponents components);
  // The bare window's, whose controls are numbered in the order of its table.
  static EditorSession OfBareWindow(HWND mainWindow);

  HWND MainWindow() const { return mainWindow_; }
  // The window of a component by its form name.
  HWND Component(std::wstring_view name) const;

  LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // Send, timed in microseconds. Untimed before it, the window becomes the
  // active one and paints what the messages before invalidated, so that the
  // timed one waits for no painting.
  double TimedSend(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SetText(std::wstring_view component, std::wstring_view text) const;
  std::wstring Text(std::wstring_view component) const;
  // As the user's click on the page's tab: the page control reports the change.
  void ChoosePage(int index) const;

 private:
  // The window below the main window that is the component of that name, or nullptr.
  using ComponentFinder = std::function<HWND(HWND mainWindow, std::wstring_view name)>;

  EditorSession(HWND mainWindow, ComponentFinder finder) : mainWindow_(mainWindow), finder_(std::move(finder)) {}

  HWND mainWindow_;
  ComponentFinder finder_;
};
