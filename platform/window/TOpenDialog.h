#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/TComponent.h"

// What a file choice is asked for: the settings of the form description and
// the file chosen before.
struct OpenFileRequest {
  HWND owner;
  std::wstring_view title;
  std::wstring_view filter;  // description|pattern|description|pattern...
  int filterIndex;
  std::wstring_view initialDir;
  std::wstring_view fileName;
};

struct ChosenFile {
  std::wstring path;
  // The user ticked the box "open as read-only".
  bool readOnly;
};

// Chooses one file to open; nothing when the user cancelled or the choice failed.
using ChooseFile = std::function<std::optional<ChosenFile>(const OpenFileRequest& request)>;

// The choice of one file to open, made by the function the program gives it:
// the system's dialog in the shipped program.
class TOpenDialog : public TComponent {
 public:
  static constexpr std::wstring_view kClassName = L"TOpenDialog";
  std::wstring_view ClassName() const override { return kClassName; }

  void SetChooser(HWND owner, ChooseFile choose);
  // Runs the choice. False when the user cancelled it or it failed.
  bool Execute();
  const std::wstring& FileName() const { return fileName_; }
  // Whether the user ticked the box "open as read-only" in the last choice
  // that returned a file.
  bool ReadOnlyTicked() const { return readOnlyTicked_; }
  void SetInitialDir(std::wstring_view folder) { initialDir_ = folder; }

  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 private:
  HWND owner_ = nullptr;
  ChooseFile choose_;
  std::wstring title_;
  std::wstring filter_;
  int filterIndex_ = 1;
  std::wstring initialDir_;
  std::wstring fileName_;
  bool readOnlyTicked_ = false;
};
