#include "testing/ErrorBox.h"

#include "testing/DriverError.h"
#include "testing/Messages.h"
#include "testing/Waiting.h"
#include "testing/WindowSearch.h"

namespace {

// The system's message box keeps its text in a static of this id.
constexpr int kMessageTextId = 0xFFFF;

}  // namespace

bool ErrorBox::IsErrorBox(HWND window) {
  return ClassOf(window) == L"#32770" && GetDlgItem(window, kMessageTextId) != nullptr;
}

std::wstring ErrorBox::Text() const { return TextOf(GetDlgItem(box_, kMessageTextId)); }

std::wstring ErrorBox::Caption() const { return TextOf(box_); }

void ErrorBox::PressOk() const {
  Tell(GetDlgItem(box_, IDOK), BM_CLICK);
  if (!WaitUntil([&] { return !IsWindow(box_); })) throw DriverError("the error box stayed open after OK");
}
