#pragma once

#include <string>
#include <string_view>

#include "platform/TComponent.h"

// The system's explorer-style dialog for choosing one file to open, owned by
// the application window.
class TOpenDialog : public TComponent {
 public:
  static constexpr std::wstring_view kClassName = L"TOpenDialog";
  std::wstring_view ClassName() const override { return kClassName; }

  // Runs the dialog, modal. False when the user cancelled it or it failed.
  // Its own library (platform_open_dialog), so that a program can bring another.
  bool Execute();
  const std::wstring& FileName() const { return fileName_; }
  // Whether the user ticked the box "open as read-only" in the last dialog
  // that returned a file.
  bool ReadOnlyTicked() const { return readOnlyTicked_; }
  void SetInitialDir(std::wstring_view folder) { initialDir_ = folder; }

  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 private:
  std::wstring title_;
  std::wstring filter_;  // description|pattern|description|pattern...
  int filterIndex_ = 1;
  std::wstring initialDir_;
  std::wstring fileName_;
  bool readOnlyTicked_ = false;
};
