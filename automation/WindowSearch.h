#pragma once

// Finding the editor's windows from another process.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

std::vector<HWND> TopLevelWindowsOf(DWORD processId);

std::wstring ClassOf(HWND window);

// The first window below root with that control ID, or nullptr.
HWND DescendantWithControlId(HWND root, int id);
