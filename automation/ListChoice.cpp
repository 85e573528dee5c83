#include "automation/ListChoice.h"

#include <string>

#include "automation/DriverError.h"
#include "automation/Messages.h"
#include "automation/Waiting.h"

namespace {

HWND FieldOf(const Control& list) {
  HWND field = FindWindowExW(list.Handle(), nullptr, L"Edit", nullptr);
  if (field == nullptr) throw DriverError("the list has no field to type into");
  return field;
}

}  // namespace

void ChooseEntry(const Control& list, int index) {
  const int count = static_cast<int>(list.Items().size());
  if (index < 0 || index >= count) throw DriverError("the list has no entry " + std::to_string(index));
  for (int selected = list.SelectedIndex(); selected != index;) {
    selected = PressKeyInField(list, selected < index ? VK_DOWN : VK_UP);
  }
}

int PressKeyInField(const Control& list, WORD key) {
  const int before = list.SelectedIndex();
  Tell(FieldOf(list), WM_KEYDOWN, key);
  // The list answers only between events, so a new selection means the
  // choice has been handled.
  int selected = before;
  if (!WaitUntil([&] { return (selected = list.SelectedIndex()) != before; })) {
    throw DriverError("the list stayed at entry " + std::to_string(before) + " after a key press");
  }
  return selected;
}

// The field reports no change for a text set as a whole, only for typing.
void TypeIntoField(const Control& list, std::wstring_view text) {
  const HWND field = FieldOf(list);
  Tell(field, EM_SETSEL, 0, -1);
  for (wchar_t character : text) Tell(field, WM_CHAR, character);
  if (!WaitUntil([&] { return TextOf(field) == text; })) {
    throw DriverError("the list's field did not take the typed text");
  }
}
