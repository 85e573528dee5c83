/*
 * Runs the Windows open-file dialog with the settings of one request and returns the chosen path,
 * or nothing when the dialog gives none.
 */
#include "platform/SystemFileDialog.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kFileNameCharacters = 32768;

}  // namespace

std::optional<std::wstring> ChooseInSystemDialog(const OpenFileRequest& request) {
  std::wstring filter(request.filter);
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  // The system reads zero-terminated pairs up to an empty string: "Text|*.txt" becomes "Text",
  // zero, "*.txt", then the two zeros that end the list.
  filter.append(2, L'\0');
  std::vector<wchar_t> file(kFileNameCharacters, L'\0');
  // Copies at most 32767 characters, so the zero-filled buffer keeps a terminator.
  std::copy_n(request.fileName.begin(), std::min(request.fileName.size(), file.size() - 1), file.begin());
  const std::wstring initialDir(request.initialDir);
  const std::wstring title(request.title);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = request.owner;
  dialog.hInstance = GetModuleHandleW(nullptr);
  dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(request.filterIndex);
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.Flags = OFN_EXPLORER;
  // A cancelled dialog and a failed one both return FALSE here, so the caller cannot tell them
  // apart.
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return std::wstring(file.data());
}
