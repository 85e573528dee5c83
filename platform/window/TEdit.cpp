#include "platform/window/TEdit.h"

#include <commctrl.h>

bool TEdit::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"Text") {
    text_ = StringValue(property);
    return true;
  }
  return TControl::ApplyProperty(property, events);
}

TControl::WindowParams TEdit::Params() const {
  RegisterControlClass(kClassName.data(), WC_EDITW);
  return {kClassName.data(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
          WS_EX_CLIENTEDGE};
}

void TEdit::HandleCreated() { SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0); }

// As in a dialog, the text entered by Tab is selected, ready to be typed over.
void TEdit::FocusByKeyboard() {
  TControl::FocusByKeyboard();
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
}
