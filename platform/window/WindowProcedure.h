#pragma once

#include <windows.h>

// An object behind a window handle. Every window of ours is of a class of
// ours, registered with the procedure below, and is tied to its object at
// WM_NCCREATE; a system control is one of our classes over the system's
// (RegisterControlClass), so no window is subclassed after it is made.
// Every message of every such window passes that one procedure, which is also
// where the exception barrier sits; a subclass someone else puts on top of it
// passes its messages on to it.
class WindowObject {
 public:
  WindowObject() = default;
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;
  virtual ~WindowObject();

  static WindowObject* FromHandle(HWND window);
  HWND WindowHandle() const { return window_; }

 protected:
  // What an override does not handle goes to DefaultHandling.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

  // Creates the window of one of our classes and ties it to this object. A
  // child window gets the control ID; a top-level one has none.
  HWND CreateWindowFor(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                       const RECT& bounds, HWND parent, int controlId = 0);

 private:
  friend LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  bool Attach(HWND window) noexcept;

  HWND window_ = nullptr;
  WNDPROC baseProcedure_ = nullptr;  // the class's handling of what the object leaves alone
};

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

// Registers a window class of ours once; its windows use WindowProcedure and
// leave to DefWindowProcW what their object does not handle.
void RegisterOwnWindowClass(const wchar_t* className, HBRUSH background, HICON icon);

// Registers once a class of ours over a system control class (BUTTON, EDIT,
// WC_TABCONTROLW...): its windows are that control, with WindowProcedure in
// front of the control's own procedure.
void RegisterControlClass(const wchar_t* className, const wchar_t* systemClassName);
