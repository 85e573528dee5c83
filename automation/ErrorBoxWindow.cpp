/*
 * Recognises a message box by its window class and message static, reads its texts and closes it
 * by its OK button.
 */
#include "automation/ErrorBoxWindow.h"

#include "automation/DriverError.h"
#include "automation/Messages.h"
#include "automation/Waiting.h"
#include "automation/WindowSearch.h"

namespace {

// The system's message box keeps its text in a static of this id.
constexpr int kMessageTextId = 0xFFFF;

}  // namespace

bool ErrorBoxWindow::IsErrorBox(HWND window) {
  // #32770 is the class of every standard dialog, the file dialog included, so the message static
  // decides.
  return ClassOf(window) == L"#32770" && GetDlgItem(window, kMessageTextId) != nullptr;
}

std::wstring ErrorBoxWindow::Text() const { return TextOf(GetDlgItem(box_, kMessageTextId)); }

std::wstring ErrorBoxWindow::Caption() const { return TextOf(box_); }

void ErrorBoxWindow::PressOk() const {
  Tell(GetDlgItem(box_, IDOK), BM_CLICK);
  // The click does not wait for its handler, so the box's disappearance is awaited.
  if (!WaitUntil([&] { return !IsWindow(box_); })) throw DriverError("the error box stayed open after OK");
}
