#pragma once

// For the end-to-end tests: finding the editor's windows from another process.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

std::vector<HWND> TopLevelWindowsOf(DWORD processId);

std::wstring ClassOf(HWND window);

// Every component's window carries the property "ComponentName", the global
// atom of its form name.

// root itself or the window below it that is the component of that name, or
// nullptr.
HWND FindComponent(HWND root, std::wstring_view name);

// The component that window belongs to: the window itself or the nearest
// window above it with a component name (the edit field inside the list
// belongs to the list). Empty when there is none.
std::wstring ComponentHolding(HWND window);
