#pragma once

#include <windows.h>

#include "platform/FormDescription.h"

// A colour of the form description; the program uses the system's colours only.
struct TColor {
  int systemColor = COLOR_BTNFACE;

  COLORREF Rgb() const { return GetSysColor(systemColor); }
  HBRUSH Brush() const { return GetSysColorBrush(systemColor); }
};

// clBtnFace, clBtnText, clWindow, clWindowText.
TColor ColorValue(const FormProperty& property);
