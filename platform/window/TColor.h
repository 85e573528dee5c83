#pragma once

#include <windows.h>

#include "platform/form/PropertyValues.h"

// A colour of the form description; the program uses the system's colours only.
struct TColor {
  int systemColor = COLOR_BTNFACE;

  COLORREF Rgb() const { return GetSysColor(systemColor); }
  HBRUSH Brush() const { return GetSysColorBrush(systemColor); }
};

// clBtnFace, clBtnText, clWindow, clWindowText.
inline TColor ColorValue(const FormProperty& property) {
  static const int systemColors[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT};
  return TColor{systemColors[EnumValue(property, {L"clBtnFace", L"clBtnText", L"clWindow", L"clWindowText"})]};
}
