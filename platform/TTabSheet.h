#pragma once

#include "platform/TControl.h"

class TPageControl;

// One page of a page control; it fills the control's display area and is
// visible only while it is the active page.
class TTabSheet : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TTabSheet";
  TTabSheet() : TControl(TColor{COLOR_BTNFACE}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  const std::wstring& Caption() const { return text_; }
  TPageControl* PageControl() const;

  bool AcceptsChild(const TControl& child) const override;
  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 protected:
  WindowParams Params() const override;
  RECT InitialBounds() const override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
