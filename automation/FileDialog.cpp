/*
 * Drives an open-file dialog from outside the process that owns it. Texts, counts and clicks
 * travel as plain window messages, but the folder path and the list entries are filled in through
 * a pointer, so those calls pass an address inside a RemoteMemory block and copy the result back
 * afterwards. Clicks are posted and their effect is then polled for, and a wait that runs out ends
 * in a DriverError.
 */
#include "automation/FileDialog.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include "automation/DriverError.h"
#include "automation/Messages.h"
#include "automation/RemoteMemory.h"
#include "automation/Waiting.h"
#include "automation/WindowSearch.h"

namespace {

constexpr std::size_t kPathLength = 32768;

// The explorer-style dialog shows the folder's contents in a list view
// inside its shell view.
HWND FileListOf(HWND dialog) {
  // FindWindowExW looks only at direct children, so the list has to be reached in two steps.
  HWND shellView = FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr);
  HWND list = shellView ? FindWindowExW(shellView, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
  if (list == nullptr) throw DriverError("the file dialog shows no file list");
  return list;
}

}  // namespace

bool FileDialog::IsFileDialog(HWND window) {
  // Message boxes and other standard dialogs share the class #32770, so the field cmb13 is what
  // tells a file dialog apart.
  return ClassOf(window) == L"#32770" && GetDlgItem(window, cmb13) != nullptr;
}

std::wstring FileDialog::Title() const { return TextOf(dialog_); }

RECT FileDialog::Frame() const {
  RECT frame{};
  GetWindowRect(dialog_, &frame);
  return frame;
}

std::wstring FileDialog::FileNameFieldClass() const {
  HWND field = GetDlgItem(dialog_, cmb13);
  return field != nullptr ? ClassOf(field) : L"";
}

std::wstring FileDialog::Folder() const {
  RemoteMemory memory(process_, kPathLength * sizeof(wchar_t));
  // The message takes its size in characters while the block is sized in bytes: 32768 characters
  // need 65536 bytes.
  if (Ask(dialog_, CDM_GETFOLDERPATH, kPathLength, reinterpret_cast<LPARAM>(memory.At(0))) <= 0) {
    throw DriverError("the file dialog names no folder");
  }
  return memory.ReadText(0, kPathLength - 1);
}

std::vector<std::wstring> FileDialog::ListedFiles() const {
  constexpr std::size_t kNameLength = 1024;
  HWND list = FileListOf(dialog_);
  // One block serves all entries: the LVITEMW lies at offset 0 and its text buffer directly behind
  // it.
  RemoteMemory memory(process_, sizeof(LVITEMW) + (kNameLength + 1) * sizeof(wchar_t));
  const auto count = static_cast<int>(Ask(list, LVM_GETITEMCOUNT));
  std::vector<std::wstring> names;
  for (int i = 0; i < count; ++i) {
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = static_cast<wchar_t*>(memory.At(sizeof item));
    item.cchTextMax = kNameLength;
    memory.Write(0, &item, sizeof item);
    // The entry is picked by wParam, which is why the item's own index stays zero.
    Ask(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(memory.At(0)));
    names.push_back(memory.ReadText(sizeof item, kNameLength));
  }
  return names;
}

void FileDialog::TickReadOnly() const {
  HWND box = GetDlgItem(dialog_, chx1);
  if (box == nullptr || !IsWindowVisible(box)) throw DriverError("the file dialog shows no read-only box");
  Tell(box, BM_CLICK);
  // The posted click is handled some time later, so the tick is polled for instead of being read
  // once.
  if (!WaitUntil([&] { return Ask(box, BM_GETCHECK) == BST_CHECKED; })) {
    throw DriverError("the read-only box did not take the tick");
  }
}

void FileDialog::ChooseFile(std::wstring_view name) const {
  SetTextOf(GetDlgItem(dialog_, cmb13), name);
  PressAndWaitUntilGone(IDOK);
}

void FileDialog::Cancel() const { PressAndWaitUntilGone(IDCANCEL); }

void FileDialog::PressAndWaitUntilGone(int buttonId) const {
  Tell(GetDlgItem(dialog_, buttonId), BM_CLICK);
  // Success is the window handle ceasing to exist. A dialog that stays, for instance to complain
  // about the name, leads to the exception after the default ten seconds.
  if (!WaitUntil([&] { return !IsWindow(dialog_); })) {
    throw DriverError("the file dialog stayed open after button " + std::to_string(buttonId));
  }
}
