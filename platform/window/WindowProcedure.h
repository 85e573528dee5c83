#pragma once

#include <windows.h>

// An object behind a window handle. Windows of our own classes are tied to
// their object at WM_NCCREATE; system controls are subclassed after creation.
// Every message of every such window passes the one procedure below, which is
// also where the exception barrier sits.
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

  // Creates the window and ties it to this object. A child window gets the
  // control ID; a top-level one has none.
  HWND CreateWindowFor(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                       const RECT& bounds, HWND parent, int controlId = 0);

 private:
  friend LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Attach(HWND window);
  void Detach();

  HWND window_ = nullptr;
  WNDPROC systemProcedure_ = nullptr;  // set for a subclassed system control
};

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers a window class of ours once; its windows use WindowProcedure.
void RegisterOwnWindowClass(const wchar_t* className, HBRUSH background, HICON icon);
