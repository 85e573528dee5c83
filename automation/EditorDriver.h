#pragma once

// The real TorugaEdit.exe, started as the user starts it and driven from
// outside through its dialog, its boxes, its window and the keyboard. Each call is one user action or one observation;
// a step that cannot be done, or an observation that does not come within
// its time, fails with DriverError.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "automation/Control.h"
#include "automation/DriverError.h"
#include "automation/ErrorBoxWindow.h"
#include "automation/FileDialog.h"
#include "automation/FormComponents.h"
#include "automation/Keyboard.h"
#include "platform/system/ScopedHandles.h"

// A program of this build, by its path in the build folder: the test programs
// lie one folder deep in it.
std::wstring BuiltProgramPath(std::wstring_view pathInBuild);
// The editor of this build: app\TorugaEdit.exe.
std::wstring BuiltEditorPath();

// A job whose programs end with the test process, whatever ends it: the job
// is closed then.
HANDLE JobThatEndsWithTheTest();

class EditorDriver {
 public:
  // Starts the program, with no arguments, as the user does.
  explicit EditorDriver(const std::wstring& executable = BuiltEditorPath());
  // Has Wine's own launcher start it from the Linux side, as a player's shell
  // does: the way to a program deeper in folders than CreateProcess reaches
  // under Wine (259 characters). The program is a copy of the build's editor,
  // whose form it reads, under a file name no other program has.
  struct FromTheLinuxSide {};
  EditorDriver(const std::wstring& executable, FromTheLinuxSide);
  // Ends the editor if it still runs, so a failed test leaves nothing open.
  ~EditorDriver();

  EditorDriver(const EditorDriver&) = delete;
  EditorDriver& operator=(const EditorDriver&) = delete;

  FileDialog WaitForFileDialog() const;
  bool HasFileDialog() const;

  ErrorBoxWindow WaitForErrorBox() const;
  // The text of an error box that comes up within the time, if one does.
  std::optional<std::wstring> ErrorBoxTextWithin(std::chrono::milliseconds time) const;

  // The main window, once it is on the screen.
  Control WaitForMainWindow() const;
  bool HasVisibleMainWindow() const;
  // The program's own window, which carries its taskbar entry.
  Control ApplicationWindow() const;
  // A component of the main window by its form name.
  Control Component(std::wstring_view name) const;
  // The components as the program file's form description gives them.
  const FormComponents& Components() const { return components_; }

  // The component that holds the keyboard focus; empty for none.
  std::wstring FocusedComponent() const;
  // Whether the focus is on that component within a few seconds.
  bool FocusComesTo(std::wstring_view name) const;

  // A real key press to the editor, which is brought to the foreground first.
  void PressKey(WORD virtualKey, Modifier modifier = Modifier::None) const;
  // Presses Tab (Shift+Tab with Modifier::Shift) and returns the component
  // the focus moves to.
  std::wstring PressTab(Modifier modifier = Modifier::None) const;

  bool IsRunning() const;
  // The exit code once the program has ended by itself.
  DWORD WaitForExit() const;

 private:
  HWND WaitForTopLevel(std::wstring_view description, bool (*matches)(HWND)) const;
  HWND FindTopLevel(bool (*matches)(HWND)) const;
  HWND FocusedWindow() const;
  std::string OpenBoxTexts() const;

  FormComponents components_;
  ScopedProcessInformation process_;
  ScopedHandle job_;
};
