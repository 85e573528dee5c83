#pragma once

// The components of the editor's window as the program file's own form
// description names them, each found by the control ID the form gives it.

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/form/FormDescription.h"

struct FormComponents {
  FormObject form;
  ControlIdTable ids;
};

// Reads the one form description (RCDATA) in the program file. Throws
// DriverError when there is none.
FormComponents ReadFormComponents(const std::wstring& executable);

// root itself for the form's name, or the window below root that is the
// component of that name; nullptr for none.
HWND FindComponent(HWND root, const FormComponents& components, std::wstring_view name);

// The component that window belongs to: the window itself or the nearest
// window above it that is a component (the edit field inside the list belongs
// to the list), or the form's window. Empty for a window of no form.
std::wstring ComponentHolding(HWND window, const FormComponents& components);
