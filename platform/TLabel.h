#pragma once

#include "platform/TControl.h"

// One line of static text; takes no focus.
class TLabel : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TLabel";
  TLabel() : TControl(TColor{COLOR_BTNFACE}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 protected:
  WindowParams Params() const override;
};
