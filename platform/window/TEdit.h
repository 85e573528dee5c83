/*
 * Adapts the system's edit control to the form description: the Text property becomes the text the
 * window is created with, while Text and SetText work on the window itself and so need it to
 * exist.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/window/TControl.h"

// A single-line edit with a single border and no limit on its text.
class TEdit : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TEdit";
  TEdit() : TControl(TColor{COLOR_WINDOW}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  std::wstring Text() const { return TextOfWindow(); }
  void SetText(std::wstring_view text) { SetTextOfWindow(text); }

  bool IsTabStop() const override { return true; }
  void FocusByKeyboard() override;
  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 protected:
  WindowParams Params() const override;
  void HandleCreated() override;
};
