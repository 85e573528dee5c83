#pragma once

// The form description gives positions, sizes and font heights for 96 dots
// per inch; the program is system-DPI aware and scales them at creation.
inline constexpr int kDesignDpi = 96;

int SystemDpi();
int ScaleFromDesign(int value);
