/*
 * Translates a colour name of the form description into a system colour index.
 */
#include "platform/TColor.h"

#include "platform/PropertyValues.h"

TColor ColorValue(const FormProperty& property) {
  // Keep the order of the names below: EnumValue's result is the index here.
  static const int systemColors[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT};
  return TColor{systemColors[EnumValue(property, {L"clBtnFace", L"clBtnText", L"clWindow", L"clWindowText"})]};
}
