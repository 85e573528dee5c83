#pragma once

// For the end-to-end tests: finding the editor's windows from another process.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

std::vector<HWND> TopLevelWindowsOf(DWORD processId);

std::wstring ClassOf(HWND window);

// The form name the editor gives a component's window (its "ComponentName"
// property holds the atom of the name); empty for a window of no component.
std::wstring ComponentNameOf(HWND window);

// root itself or the window below it that is the component of that name, or
// nullptr.
HWND FindComponent(HWND root, std::wstring_view name);

// The component that window belongs to: the window itself or the nearest
// window above it with a component name (the edit field inside the list
// belongs to the list). Empty when there is none.
std::wstring ComponentHolding(HWND window);
