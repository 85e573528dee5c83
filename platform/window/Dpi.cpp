/*
 * Finds the resolution for a window: the system's own answer for that window where the function
 * exists and gives one, otherwise that of the whole screen. Both the function's address and the
 * screen's figure are looked up once and kept.
 */
#include "platform/window/Dpi.h"

#include "platform/system/ScopedHandles.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up, not imported: older Windows has no such function and would not
// start the program.
GetDpiForWindowFunction GetDpiForWindowOfTheSystem() {
  static const auto function = [] {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const FARPROC found = user32 != nullptr ? GetProcAddress(user32, "GetDpiForWindow") : nullptr;
    return reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void (*)()>(found));
  }();
  return function;
}

}  // namespace

int SystemDpi() {
  static const int dpi = [] {
    const int value = GetDeviceCaps(ScopedGetDC(nullptr), LOGPIXELSY);
    return value > 0 ? value : kDesignDpi;
  }();
  return dpi;
}

int WindowDpi(HWND window) {
  if (const GetDpiForWindowFunction dpiForWindow = GetDpiForWindowOfTheSystem()) {
    const auto dpi = static_cast<int>(dpiForWindow(window));
    // The function returns 0 for an invalid window handle, which falls through to the screen's
    // figure.
    if (dpi > 0) return dpi;
  }
  return SystemDpi();
}
