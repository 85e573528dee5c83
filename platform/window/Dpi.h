#pragma once

#include <windows.h>

// The form description gives positions, sizes and font heights for 96 dots
// per inch. The program is aware of each monitor's resolution: a form scales
// those figures to its window's DPI when it is created and again, from the
// same figures, whenever its window comes to a monitor of another DPI.
inline constexpr int kDesignDpi = 96;

// Sent since Windows 8.1 when the window comes to a monitor of another DPI;
// the program is built with Windows XP's headers, which do not name it.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// The resolution of the screen as a whole.
int SystemDpi();
// The resolution of the monitor the window is on, where the system tells
// (Windows 10 since 1607); elsewhere SystemDpi().
int WindowDpi(HWND window);
inline int ScaleToDpi(int designValue, int dpi) { return MulDiv(designValue, dpi, kDesignDpi); }
