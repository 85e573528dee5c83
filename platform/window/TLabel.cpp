#include "platform/window/TLabel.h"

#include <commctrl.h>

#include "platform/system/ScopedHandles.h"

bool TLabel::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"Caption") {
    text_ = StringValue(property);
    return true;
  }
  return TControl::ApplyProperty(property, events);
}

TControl::WindowParams TLabel::Params() const {
  RegisterControlClass(kClassName.data(), WC_STATICW);
  return {kClassName.data(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
}

RECT TLabel::Bounds() const {
  RECT bounds = TControl::Bounds();
  const SIZE caption = CaptionExtent();
  bounds.right = bounds.left + caption.cx;
  bounds.bottom = bounds.top + caption.cy;
  return bounds;
}

// Measured before the window exists, so that it is made at its size: a
// memory DC of the screen measures as the label's own DC does.
SIZE TLabel::CaptionExtent() const {
  const ScopedMemoryDC dc(nullptr);
  const ScopedSelectObject font(dc, Font().Handle(Dpi()));
  RECT text{0, 0, 0, 0};
  DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  return {text.right, text.bottom};
}
