#include "platform/window/WindowProcedure.h"

#include <unordered_map>
#include <vector>

#include "platform/window/ExceptionBarrier.h"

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

// The objects behind our windows. A table in the process asks nothing of
// the window server, where the window's user data would cost a request for
// every window made under Wine, and it takes no slot of the window that a
// subclass or a tool may use. Our windows all live on the program's one thread.
std::unordered_map<HWND, WindowObject*>& Objects() {
  static std::unordered_map<HWND, WindowObject*> objects;
  return objects;
}

WindowObject* ObjectOf(HWND window) {
  const auto found = Objects().find(window);
  return found != Objects().end() ? found->second : nullptr;
}

}  // namespace

WindowObject::~WindowObject() {
  if (window_ != nullptr) {
    HWND window = window_;
    // The window's last messages go to its class alone: this object is half gone.
    Objects().erase(window);
    window_ = nullptr;
    DestroyWindow(window);
  }
}

// Found by the handle alone, whatever procedure the window runs now.
WindowObject* WindowObject::FromHandle(HWND window) { return ObjectOf(window); }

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

bool WindowObject::Attach(HWND window) noexcept {
  try {
    Objects().insert_or_assign(window, this);
  } catch (...) {
    return false;  // out of memory
  }
  window_ = window;
  baseProcedure_ = BaseProcedureOf(window);
  return true;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // Not tied, the window is not made, and its maker reports that.
    if (object != nullptr && !object->Attach(window)) return FALSE;
  }
  WindowObject* object = ObjectOf(window);
  if (object == nullptr) return CallWindowProcW(BaseProcedureOf(window), window, message, wParam, lParam);
  LRESULT result = 0;
  RunGuarded([&] { result = object->HandleMessage(message, wParam, lParam); });
  // The window is gone after this message; the object may outlive it.
  if (message == WM_NCDESTROY) {
    Objects().erase(window);
    object->window_ = nullptr;
  }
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
