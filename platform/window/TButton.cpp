/*
 * Turns the button's click notification into a call of OnClick, which may be unset: then a click
 * does nothing.
 */
#include "platform/window/TButton.h"

#include <commctrl.h>

void TButton::Click() {
  if (OnClick) OnClick(this);
}

bool TButton::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"Caption") {
    text_ = StringValue(property);
  } else if (property.name == L"OnClick") {
    OnClick = events.Bind(property);
  } else {
    return TControl::ApplyProperty(property, events);
  }
  return true;
}

TControl::WindowParams TButton::Params() const {
  // The class must be registered before a window can be created from it.
  RegisterControlClass(kClassName.data(), WC_BUTTONW);
  return {kClassName.data(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_PUSHBUTTON, 0};
}

bool TButton::HandleCommand(WORD notification) {
  // Other notifications are reported as not handled.
  if (notification != BN_CLICKED) return false;
  Click();
  return true;
}
