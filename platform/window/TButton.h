#pragma once

#include "platform/window/TControl.h"

// A push button. It is never the default button: Enter presses nothing.
class TButton : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TButton";
  TButton() : TControl(TColor{COLOR_BTNFACE}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  // Runs OnClick as a click by the user does; its failure reaches the caller.
  void Click();
  TNotifyEvent OnClick;

  bool IsTabStop() const override { return true; }
  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 protected:
  WindowParams Params() const override;
  bool HandleCommand(WORD notification) override;
};
