// The system's dialog itself, apart from the settings the form description
// gives: a program that must run without a user links its own Execute.
#include "platform/TOpenDialog.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/TApplication.h"

namespace {

constexpr std::size_t kFileNameCharacters = 32768;

}  // namespace

bool TOpenDialog::Execute() {
  std::wstring filter = filter_;
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  filter.append(2, L'\0');
  std::vector<wchar_t> file(kFileNameCharacters, L'\0');
  std::copy_n(fileName_.begin(), std::min(fileName_.size(), file.size() - 1), file.begin());

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Application != nullptr ? Application->Handle() : nullptr;
  dialog.hInstance = GetModuleHandleW(nullptr);
  dialog.lpstrFilter = filter_.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(filterIndex_);
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = initialDir_.empty() ? nullptr : initialDir_.c_str();
  dialog.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
  dialog.Flags = OFN_EXPLORER;
  if (!GetOpenFileNameW(&dialog)) return false;
  fileName_ = file.data();
  return true;
}
