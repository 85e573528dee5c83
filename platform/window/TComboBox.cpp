#include "platform/window/TComboBox.h"

#include <commctrl.h>

#include "platform/window/Dpi.h"

void TComboBox::AddItem(std::wstring_view item) {
  items_.emplace_back(item);
  if (Handle() != nullptr) SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items_.back().c_str()));
}

int TComboBox::ItemIndex() const {
  const LRESULT index = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

void TComboBox::SetItemIndex(int index) {
  settingText_ = true;
  SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  settingText_ = false;
}

void TComboBox::SetText(std::wstring_view text) {
  settingText_ = true;
  SetTextOfWindow(text);
  settingText_ = false;
}

void TComboBox::FocusByKeyboard() {
  TControl::FocusByKeyboard();
  SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

bool TComboBox::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"Text") {
    text_ = StringValue(property);
  } else if (property.name == L"DropDownCount") {
    dropDownCount_ = IntegerValue(property);
    if (dropDownCount_ < 1) ThrowBadValue(property, L"a count of 1 or more");
  } else if (property.name == L"OnChange") {
    OnChange = events.Bind(property);
  } else {
    return TControl::ApplyProperty(property, events);
  }
  return true;
}

TControl::WindowParams TComboBox::Params() const {
  RegisterControlClass(kClassName.data(), WC_COMBOBOXW);
  return {kClassName.data(),
          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
}

void TComboBox::HandleCreated() {
  for (const std::wstring& item : items_) {
    SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  FitHeights();
}

void TComboBox::FitHeights() {
  // The field takes the height of the form description; the system sizes it
  // by the font. A second round mends a system that adds to the height it is
  // given (Wine makes the field 2 pixels higher) as far as it lets the field
  // shrink: Wine keeps it a pixel above 20 with the form's 12-pixel font.
  const int fieldHeight = ScaleToDpi(Height(), Dpi());
  auto selectionHeight = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (int round = 0; round < 2; ++round) {
    RECT field;
    GetWindowRect(Handle(), &field);
    if (field.bottom - field.top == fieldHeight) break;
    selectionHeight += fieldHeight - (field.bottom - field.top);
    SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), selectionHeight);
  }
  // The dropped list shows dropDownCount_ entries.
  SendMessageW(Handle(), CB_SETMINVISIBLE, static_cast<WPARAM>(dropDownCount_), 0);
  const auto itemHeight = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
  SetWindowPos(Handle(), nullptr, 0, 0, ScaleToDpi(Width(), Dpi()), fieldHeight + dropDownCount_ * itemHeight + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TComboBox::HandleCommand(WORD notification) {
  if (notification == CBN_SELCHANGE) {
    // The field takes the entry's text only after this notification; the
    // handler must already see it.
    const int index = ItemIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < items_.size()) SetText(items_[static_cast<std::size_t>(index)]);
    Change();
    return true;
  }
  if (notification == CBN_EDITCHANGE) {
    if (!settingText_) Change();
    return true;
  }
  return false;
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}
