#include "platform/window/WindowProcedure.h"

#include "platform/window/ExceptionBarrier.h"

WindowObject::~WindowObject() {
  if (window_ != nullptr) {
    HWND window = window_;
    Detach();
    DestroyWindow(window);
  }
}

// The object sits in the window's user data, which the process reads without
// asking the system (a window property would cost a round trip to the
// window server on every message). Only a window that runs our procedure
// carries one: any other window's user data belongs to someone else.
WindowObject* WindowObject::FromHandle(HWND window) {
  if (window == nullptr ||
      GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProcedure)) {
    return nullptr;
  }
  return reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT WindowObject::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandling(message, wParam, lParam);
}

LRESULT WindowObject::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
  if (systemProcedure_ != nullptr) return CallWindowProcW(systemProcedure_, window_, message, wParam, lParam);
  return DefWindowProcW(window_, message, wParam, lParam);
}

HWND WindowObject::CreateWindowFor(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                                   const RECT& bounds, HWND parent, int controlId) {
  HWND window = CreateWindowExW(exStyle, className, text, style, bounds.left, bounds.top,
                                bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)),
                                GetModuleHandleW(nullptr), this);
  if (window != nullptr && window_ == nullptr) {
    Attach(window);
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
  }
  return window;
}

void WindowObject::Attach(HWND window) {
  window_ = window;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void WindowObject::Detach() {
  if (systemProcedure_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  window_ = nullptr;
  systemProcedure_ = nullptr;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    if (object != nullptr) object->Attach(window);
  }
  WindowObject* object = WindowObject::FromHandle(window);
  if (object == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  RunGuarded([&] { result = object->HandleMessage(message, wParam, lParam); });
  // The window is gone after this message; the object may outlive it.
  if (message == WM_NCDESTROY && object->window_ == window) object->Detach();
  return result;
}

void RegisterOwnWindowClass(const wchar_t* className, HBRUSH background, HICON icon) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(GetModuleHandleW(nullptr), className, &existing)) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &WindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className;
  RegisterClassExW(&windowClass);
}
