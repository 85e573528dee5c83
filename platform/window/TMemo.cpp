/*
 * Joins the lines of the form description into the text the window is created with, and sets that
 * window up as a multi-line edit.
 */
#include "platform/window/TMemo.h"

#include <commctrl.h>

bool TMemo::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"Lines") {
    const std::vector<std::wstring>& lines = StringListValue(property);
    text_.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Breaks go only between lines: two lines give one break, and an empty list gives empty
      // text.
      if (i > 0) text_ += L"\r\n";
      text_ += lines[i];
    }
    return true;
  }
  return TControl::ApplyProperty(property, events);
}

TControl::WindowParams TMemo::Params() const {
  RegisterControlClass(kClassName.data(), WC_EDITW);
  return {kClassName.data(),
          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL |
              ES_WANTRETURN,
          WS_EX_CLIENTEDGE};
}
