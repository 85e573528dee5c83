/*
 * Keeps the caption itself, leaves every other property to TControl and asks for a STATIC window.
 */
#include "platform/TLabel.h"

bool TLabel::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"Caption") {
    text_ = StringValue(property);
    return true;
  }
  return TControl::ApplyProperty(property, events);
}

TControl::WindowParams TLabel::Params() const {
  // SS_NOPREFIX shows an ampersand as written instead of underlining the next character.
  return {L"STATIC", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
}
