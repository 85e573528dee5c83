#include "platform/window/TApplication.h"

#include <commctrl.h>

#include "platform/core/ApplicationTitle.h"
#include "platform/core/Exceptions.h"
#include "platform/system/ExecutablePath.h"
#include "platform/window/ErrorBox.h"
#include "platform/window/ExceptionBarrier.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";
// Posted when the application window gets the focus: it hands it on to the main form.
constexpr UINT kFocusMainForm = WM_APP + 1;

}  // namespace

TApplication::TApplication()
    : title_(ApplicationTitleFromPath(ExecutablePath())),
      icon_(LoadIconW(GetModuleHandleW(nullptr), L"MAINICON")) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterOwnWindowClass(kWindowClass, nullptr, icon_);
  const int centreX = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
  if (CreateWindowFor(0, kWindowClass, title_.c_str(),
                      WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                      RECT{centreX, centreY, centreX, centreY}, nullptr) == nullptr) {
    throw Exception(L"The application window cannot be created");
  }
  ShowWindow(Handle(), SW_SHOW);
  SetErrorBoxOwner(Handle(), title_);
}

TApplication::~TApplication() {
  forms_.clear();
  SetErrorBoxOwner(nullptr, title_);
}

void TApplication::Run() {
  if (mainForm_ != nullptr) mainForm_->Show();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (HandleKeyboardNavigation(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  forms_.clear();
}

// Windows hides the windows an owner owns when it is minimised, but not every
// system does: the forms are hidden here and shown again on restoring.
void TApplication::Minimize() {
  if (IsIconic(Handle())) return;
  for (const auto& form : forms_) {
    if (IsWindowVisible(form->Handle())) {
      formsHiddenByMinimize_.push_back(form.get());
      ShowWindow(form->Handle(), SW_HIDE);
    }
  }
  ShowWindow(Handle(), SW_MINIMIZE);
}

void TApplication::ShowHiddenForms() {
  for (TForm* form : formsHiddenByMinimize_) ShowWindow(form->Handle(), SW_SHOW);
  formsHiddenByMinimize_.clear();
}

// Our own dialog keys, ahead of the controls: Tab and Ctrl+Tab. Enter and
// Escape are left to the controls, so no button is pressed by them.
bool TApplication::HandleKeyboardNavigation(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  auto* form = dynamic_cast<TForm*>(WindowObject::FromHandle(GetAncestor(message.hwnd, GA_ROOT)));
  if (form == nullptr) return false;
  bool handled = true;
  RunGuarded([&] { handled = form->HandleTabKey(GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0); });
  return handled;
}

LRESULT TApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (mainForm_ != nullptr) mainForm_->Close();
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        Minimize();
        return 0;
      }
      if ((wParam & 0xFFF0) == SC_RESTORE) {
        const LRESULT result = DefaultHandling(message, wParam, lParam);
        ShowHiddenForms();
        return result;
      }
      break;
    case WM_SETFOCUS:
      PostMessageW(Handle(), kFocusMainForm, 0, 0);
      break;
    case kFocusMainForm:
      if (mainForm_ != nullptr && !IsIconic(Handle()) && GetFocus() == Handle() &&
          IsWindowVisible(mainForm_->Handle()) && IsWindowEnabled(mainForm_->Handle())) {
        SetFocus(mainForm_->Handle());
      }
      return 0;
  }
  return DefaultHandling(message, wParam, lParam);
}
