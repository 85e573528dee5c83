#include "platform/window/SystemFileDialog.h"

#include <commdlg.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/system/SystemDlls.h"

namespace {

using GetOpenFileNameFunction = decltype(&GetOpenFileNameW);

// Loaded from the system folder, not imported: an import would be loaded
// before the program starts, and with it the DLLs it imports in turn, by the
// search that looks beside the program first.
GetOpenFileNameFunction GetOpenFileNameOfTheSystem() {
  const HMODULE comdlg32 = LoadSystemDll(L"comdlg32.dll");
  const FARPROC found = comdlg32 != nullptr ? GetProcAddress(comdlg32, "GetOpenFileNameW") : nullptr;
  return reinterpret_cast<GetOpenFileNameFunction>(reinterpret_cast<void (*)()>(found));
}

constexpr std::size_t kFileNameCharacters = 32768;

HHOOK centringHook = nullptr;

void CentreOnWorkArea(HWND window) noexcept {
  RECT frame;
  GetWindowRect(window, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& area = monitor.rcWork;
  const int left = area.left + std::max(0L, (area.right - area.left - (frame.right - frame.left)) / 2);
  const int top = area.top + std::max(0L, (area.bottom - area.top - (frame.bottom - frame.top)) / 2);
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system places the dialog at its owner's corner, which is the middle of
// the screen, so that it runs off the bottom and the right. A dialog hook
// would move it too, but on Windows it turns the dialog into its older look;
// this hook sees only the activation of the dialog's window, centres it
// there, and goes.
LRESULT CALLBACK CentreDialogWhenActivated(int code, WPARAM wParam, LPARAM lParam) noexcept {
  HHOOK hook = centringHook;
  if (code == HCBT_ACTIVATE) {
    auto* window = reinterpret_cast<HWND>(wParam);
    wchar_t className[8] = {};
    GetClassNameW(window, className, 8);
    if (std::wstring_view(className) == L"#32770") {
      CentreOnWorkArea(window);
      UnhookWindowsHookEx(centringHook);
      centringHook = nullptr;
    }
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

// For the time of one dialog, on this thread only.
class DialogCentring {
 public:
  DialogCentring() {
    centringHook = SetWindowsHookExW(WH_CBT, &CentreDialogWhenActivated, nullptr, GetCurrentThreadId());
  }
  ~DialogCentring() {
    if (centringHook != nullptr) UnhookWindowsHookEx(centringHook);
    centringHook = nullptr;
  }
  DialogCentring(const DialogCentring&) = delete;
  DialogCentring& operator=(const DialogCentring&) = delete;
};

}  // namespace

std::optional<ChosenFile> ChooseInSystemDialog(const OpenFileRequest& request) {
  std::wstring filter(request.filter);
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  filter.append(2, L'\0');
  std::vector<wchar_t> file(kFileNameCharacters, L'\0');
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
  const GetOpenFileNameFunction getOpenFileName = GetOpenFileNameOfTheSystem();
  if (getOpenFileName == nullptr) return std::nullopt;
  const DialogCentring centring;
  if (!getOpenFileName(&dialog)) return std::nullopt;
  return ChosenFile{std::wstring(file.data()), (dialog.Flags & OFN_READONLY) != 0};
}
