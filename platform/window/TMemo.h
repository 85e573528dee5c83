#pragma once

#include <string>
#include <string_view>

#include "platform/window/TControl.h"

// Multi-line text that wraps at its width, without scroll bars. Tab leaves it.
class TMemo : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TMemo";
  TMemo() : TControl(TColor{COLOR_WINDOW}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  std::wstring Text() const { return TextOfWindow(); }
  void SetText(std::wstring_view text) { SetTextOfWindow(text); }

  bool IsTabStop() const override { return true; }
  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 protected:
  WindowParams Params() const override;
};
