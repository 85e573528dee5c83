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
  // At the stored place, as large as the caption in the label's font.
  RECT Bounds() const override;

 protected:
  WindowParams Params() const override;

 private:
  SIZE CaptionExtent() const;
};
