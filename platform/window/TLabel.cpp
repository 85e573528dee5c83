#include "platform/window/TLabel.h"

bool TLabel::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"Caption") {
    text_ = StringValue(property);
    return true;
  }
  return TControl::ApplyProperty(property, events);
}

TControl::WindowParams TLabel::Params() const {
  return {L"STATIC", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
}

void TLabel::FitToCaption() {
  HDC dc = GetDC(Handle());
  HGDIOBJ previousFont = SelectObject(dc, Font().Handle(Dpi()));
  RECT text{0, 0, 0, 0};
  DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previousFont);
  ReleaseDC(Handle(), dc);
  SetWindowPos(Handle(), nullptr, 0, 0, text.right, text.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
