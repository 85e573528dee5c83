#pragma once

// The editor's file-open dialog, as the user sees it.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

class FileDialog {
 public:
  FileDialog(HWND dialog, HANDLE editorProcess) : dialog_(dialog), process_(editorProcess) {}

  // A top-level window of the editor that is the open dialog (it has the
  // file-name field).
  static bool IsFileDialog(HWND window);

  std::wstring Title() const;
  // Outer frame in screen coordinates.
  RECT Frame() const;
  // The window class of the file-name field (id 0x47C): the explorer-style
  // dialog's combo box, or nothing in the older look.
  std::wstring FileNameFieldClass() const;
  // The folder the dialog shows.
  std::wstring Folder() const;
  // The names of the files the dialog lists in that folder, in its order.
  std::vector<std::wstring> ListedFiles() const;

  // Ticks the box "open as read-only" with a click, as the user does.
  void TickReadOnly() const;
  // Types the name into the file-name field and presses Open; returns once
  // the dialog has gone.
  void ChooseFile(std::wstring_view name) const;
  // Presses Cancel; returns once the dialog has gone.
  void Cancel() const;

 private:
  void PressAndWaitUntilGone(int buttonId) const;

  HWND dialog_;
  HANDLE process_;
};
