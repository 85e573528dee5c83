#include "platform/WindowProcedure.h"

#include <vector>

#include "platform/ExceptionBarrier.h"

namespace {

// A control class of ours and the system control's procedure it passes on to.
struct ControlClass {
  ATOM atom;
  WNDPROC systemProcedure;
};

std::vector<ControlClass>& ControlClasses() {
  static std::vector<ControlClass> classes;
  return classes;
}

// What the window's class does with a message no object of ours handles.
WNDPROC BaseProcedureOf(HWND window) {
  const auto atom = static_cast<ATOM>(GetClassWord(window, GCW_ATOM));
  for (const ControlClass& control : ControlClasses()) {
    if (control.atom == atom) return control.systemProcedure;
  }
  return DefWindowProcW;
}

bool IsRegistered(const wchar_t* className) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  return GetClassInfoExW(GetModuleHandleW(nullptr), className, &existing) != FALSE;
}

// The object behind a window of one of our classes. Its user data is ours:
// the window's creator owns it, and a subclass that comes later keeps its own
// data apart. Reading it asks nothing of the window server.
WindowObject* ObjectOf(HWND window) { return reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

}  // namespace

WindowObject::~WindowObject() {
  if (window_ != nullptr) {
    HWND window = window_;
    // The window's last messages go to its class alone: this object is half gone.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    window_ = nullptr;
    DestroyWindow(window);
  }
}

// A window is ours by its class's procedure, which stays when someone
// subclasses the window; the class is read within the process.
WindowObject* WindowObject::FromHandle(HWND window) {
  if (window == nullptr ||
      GetClassLongPtrW(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&WindowProcedure)) {
    return nullptr;
  }
  return ObjectOf(window);
}

LRESULT WindowObject::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandling(message, wParam, lParam);
}

LRESULT WindowObject::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(baseProcedure_, window_, message, wParam, lParam);
}

HWND WindowObject::CreateWindowFor(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                                   const RECT& bounds, HWND parent, int controlId) {
  return CreateWindowExW(exStyle, className, text, style, bounds.left, bounds.top, bounds.right - bounds.left,
                         bounds.bottom - bounds.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), GetModuleHandleW(nullptr), this);
}

void WindowObject::Attach(HWND window) {
  window_ = window;
  baseProcedure_ = BaseProcedureOf(window);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    if (object != nullptr) object->Attach(window);
  }
  WindowObject* object = ObjectOf(window);
  if (object == nullptr) return CallWindowProcW(BaseProcedureOf(window), window, message, wParam, lParam);
  LRESULT result = 0;
  RunGuarded([&] { result = object->HandleMessage(message, wParam, lParam); });
  // The window is gone after this message; the object may outlive it.
  if (message == WM_NCDESTROY && object->window_ == window) object->window_ = nullptr;
  return result;
}

void RegisterOwnWindowClass(const wchar_t* className, HBRUSH background, HICON icon) {
  if (IsRegistered(className)) return;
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

// The system's class as it is, with its styles, cursor, background and the
// window extra bytes the control keeps its state in; only the procedure, the
// module and the name are ours. A failure shows when the window cannot be made.
void RegisterControlClass(const wchar_t* className, const wchar_t* systemClassName) {
  if (IsRegistered(className)) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExW(nullptr, systemClassName, &windowClass)) return;
  const WNDPROC systemProcedure = windowClass.lpfnWndProc;
  windowClass.style &= ~UINT{CS_GLOBALCLASS};
  windowClass.lpfnWndProc = &WindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className;
  const ATOM atom = RegisterClassExW(&windowClass);
  if (atom != 0) ControlClasses().push_back({atom, systemProcedure});
}
