#pragma once

#include "platform/window/TControl.h"

// One line of static text, sized to its caption; takes no focus. With the
// font the form was designed with, that is the stored size; a font standing
// in for it may need more room.
class TLabel : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TLabel";
  TLabel() : TControl(TColor{COLOR_BTNFACE}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 protected:
  WindowParams Params() const override;
  void HandleCreated() override { FitToCaption(); }
  void HandleDpiChanged() override { FitToCaption(); }

 private:
  void FitToCaption();
};
