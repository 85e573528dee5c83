/*
 * Scales design lengths to the system DPI, read once: at 144, a length of 10 becomes 15.
 */
#include "platform/Dpi.h"

#include <windows.h>

int SystemDpi() {
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return value > 0 ? value : kDesignDpi;
  }();
  return dpi;
}

int ScaleFromDesign(int value) { return MulDiv(value, SystemDpi(), kDesignDpi); }
