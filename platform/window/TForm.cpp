#include "platform/window/TForm.h"

#include <algorithm>
#include <utility>

#include "platform/window/ExceptionBarrier.h"
#include "platform/window/TPageControl.h"

TForm::TForm(std::wstring className, FormOwner owner)
    : TControl(TColor{COLOR_BTNFACE}), className_(std::move(className)), owner_(owner) {}

TForm::~TForm() {
  // The windows go first, while every component behind them is still alive.
  if (Handle() != nullptr) DestroyWindow(Handle());
}

void TForm::DoCreate() {
  RunGuarded([&] {
    if (OnCreate) OnCreate(this);
  });
}

void TForm::Show() {
  if (!shown_) {
    shown_ = true;
    RunGuarded([&] {
      if (OnShow) OnShow(this);
    });
    if (closing_) return;
    if (screenCenter_) CentreOnScreen();
    // The bars come while the window is hidden: each one shown later changes
    // the frame of a window on the screen and paints it all once more.
    if (autoScroll_) scroll_.Update(Handle(), ControlsExtent());
  }
  ShowWindow(Handle(), SW_SHOW);
}

void TForm::MakeMainForm(std::function<void()> endProgram, std::function<void()> minimizeProgram) {
  endProgram_ = std::move(endProgram);
  minimizeProgram_ = std::move(minimizeProgram);
}

void TForm::Close() {
  closing_ = true;
  if (endProgram_) {
    endProgram_();
  } else {
    ShowWindow(Handle(), SW_HIDE);
  }
}

bool TForm::HandleTabKey(bool shift, bool control) {
  HWND focus = GetFocus();
  if (control) {
    for (HWND window = focus; window != nullptr && window != Handle(); window = GetParent(window)) {
      if (auto* pageControl = dynamic_cast<TPageControl*>(TControl::FromHandle(window))) {
        pageControl->SelectNextPage(!shift);
        return true;
      }
    }
    return false;
  }
  std::vector<TControl*> chain;
  for (TControl* child : ControlsInTabOrder()) child->AppendFocusChain(chain);
  if (chain.empty()) return true;
  // A page control contains its pages' controls: the innermost match counts.
  int current = -1;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (chain[i]->ContainsWindow(focus)) current = static_cast<int>(i);
  }
  const auto count = static_cast<int>(chain.size());
  int next;
  if (current < 0) {
    next = shift ? count - 1 : 0;
  } else {
    next = (current + (shift ? count - 1 : 1)) % count;
  }
  chain[static_cast<std::size_t>(next)]->FocusByKeyboard();
  return true;
}

void TForm::AddComponent(std::unique_ptr<TComponent> component) { components_.push_back(std::move(component)); }

TComponent* TForm::FindComponent(std::wstring_view name) const {
  for (const auto& component : components_) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

// Any control but a page, which belongs in a page control.
bool TForm::AcceptsChild(const TControl& child) const { return dynamic_cast<const TTabSheet*>(&child) == nullptr; }

bool TForm::ApplyProperty(const FormProperty& property, EventBinder& events) {
  const std::wstring& name = property.name;
  if (name == L"Caption") {
    text_ = StringValue(property);
  } else if (name == L"BorderStyle") {
    sizeable_ = EnumValue(property, {L"bsSingle", L"bsSizeable"}) == 1;
  } else if (name == L"BorderIcons") {
    systemMenu_ = minimizeBox_ = maximizeBox_ = false;
    for (const std::wstring& icon : SetValue(property)) {
      if (icon == L"biSystemMenu") systemMenu_ = true;
      else if (icon == L"biMinimize") minimizeBox_ = true;
      else if (icon == L"biMaximize") maximizeBox_ = true;
      else ThrowBadValue(property, L"a set of biSystemMenu, biMinimize, biMaximize");
    }
  } else if (name == L"AutoScroll") {
    autoScroll_ = BooleanValue(property);
  } else if (name == L"Position") {
    screenCenter_ = EnumValue(property, {L"poDesigned", L"poScreenCenter"}) == 1;
  } else if (name == L"PixelsPerInch") {
    if (IntegerValue(property) != kDesignDpi) ThrowBadValue(property, L"96, the resolution the layer scales from");
  } else if (name == L"TextHeight") {
    // The layer scales by the DPI alone; the text height is kept for the reader.
    if (IntegerValue(property) <= 0) ThrowBadValue(property, L"a positive height");
  } else if (name == L"OnCreate") {
    OnCreate = events.Bind(property);
  } else if (name == L"OnShow") {
    OnShow = events.Bind(property);
  } else {
    return TControl::ApplyProperty(property, events);
  }
  return true;
}

TControl::WindowParams TForm::Params() const {
  RegisterOwnWindowClass(className_.c_str(), nullptr, owner_.icon);
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (sizeable_) style |= WS_THICKFRAME;
  if (systemMenu_) style |= WS_SYSMENU;
  if (minimizeBox_) style |= WS_MINIMIZEBOX;
  if (maximizeBox_) style |= WS_MAXIMIZEBOX;
  return {className_.c_str(), style, WS_EX_CONTROLPARENT};
}

HWND TForm::ParentWindow() const { return OwnerWindow(); }

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      EraseBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != Handle() && ContainsWindow(focus)) lastFocus_ = focus;
      } else if (HIWORD(wParam) == 0) {
        RestoreFocus();
      }
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_SYSCOMMAND:
      // The taskbar entry is the application window's: minimising goes through it.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && minimizeProgram_) {
        minimizeProgram_();
        return 0;
      }
      break;
    case WM_DPICHANGED:
      ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SIZE:
      if (autoScroll_ && wParam != SIZE_MINIMIZED) scroll_.Update(Handle(), ControlsExtent());
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lParam == 0) {
        scroll_.Scroll(Handle(), message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam), ScaleToDpi(8, dpi_));
        return 0;
      }
      break;
  }
  return TControl::HandleMessage(message, wParam, lParam);
}

// The window may have come up on a monitor of another DPI than the screen's;
// its controls, made after it, then take that DPI from the start.
void TForm::HandleCreated() {
  const int dpi = WindowDpi(Handle());
  if (dpi == dpi_) return;
  dpi_ = dpi;
  const RECT bounds = Bounds();
  SetWindowPos(Handle(), nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window takes the frame the system suggests; everything inside is placed
// and sized anew from the form's own figures, never from the rounded ones of
// the DPI before, so that a way there and back ends where it began.
void TForm::ChangeDpi(int dpi, const RECT& frame) {
  dpi_ = dpi;
  scroll_.ScrollHome(Handle());
  SetWindowPos(Handle(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  for (TControl* child : ControlsInTabOrder()) child->ApplyDpi();
  if (autoScroll_) scroll_.Update(Handle(), ControlsExtent());
}

void TForm::CentreOnScreen() {
  RECT frame;
  GetWindowRect(Handle(), &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The control that had the focus when the form was last active gets it back;
// the first time, the first control in tab order.
void TForm::RestoreFocus() {
  if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsWindowVisible(lastFocus_) && IsWindowEnabled(lastFocus_)) {
    SetFocus(lastFocus_);
    return;
  }
  std::vector<TControl*> chain;
  for (TControl* child : ControlsInTabOrder()) child->AppendFocusChain(chain);
  if (!chain.empty()) SetFocus(chain.front()->Handle());
}

SIZE TForm::ControlsExtent() const {
  SIZE extent{0, 0};
  for (TControl* child : ControlsInTabOrder()) {
    const RECT bounds = child->Bounds();
    extent.cx = std::max(extent.cx, bounds.right);
    extent.cy = std::max(extent.cy, bounds.bottom);
  }
  return extent;
}
